#include "export/songcopysource.h"

namespace audioexport {

// Value-initializes the returned maker without reading the request.
sourcemaker copyofsong(const exportrequest&) { return {}; }

}  // namespace audioexport
