// The open lists, drawn over everything else.
#include "gui/lists/listclass.h"
#include "gui/lists/lists.h"
#include "gui/uistate.h"
#include "model/control.h"
#include "render/gfx.h"

namespace {

// The empty test comes first because the first character is read after it.
bool ispagingrow(const std::string& text) { return !text.empty() && (text[0] == '>' || text[0] == '<'); }

void drawone(const listclass& l) {
  const int line = gfx::linesize;
  gfx::fillrect(l.x - 2, l.y - 2, l.w + 4, l.h + 4, 12);
  gfx::fillrect(l.x, l.y, l.w, l.h, 11);
  for (int i = 0; i < l.numitems; i++) {
    const int y = l.y + line * i;
    // Row i of this list is instrument i, so its colours come straight from that instrument's
    // palette.
    if (l.type == control::LIST_SELECTINSTRUMENT) {
      const bool hovered = i == l.selection;
      const int family = gfx::familybase(control::instrument[size_t(i)].palette);
      gfx::fillrect(l.x, y, l.w, line, hovered ? family : family + 1);
    } else {
      // Later fills cover earlier ones: paging rows first, then the group whose second level is
      // open, then the hovered row. The text follows in a separate pass.
      if (ispagingrow(l.item[size_t(i)])) gfx::fillrect(l.x, y, l.w, line, 0);
      if (l.type == control::LIST_MIDIINSTRUMENT && i == control::midilistselection)
        gfx::fillrect(l.x, y, l.w, line, 3);
      if (i == l.selection) gfx::fillrect(l.x, y, l.w, line, 2);
    }
  }
  for (int i = 0; i < l.numitems; i++) {
    const std::string& text = l.item[size_t(i)];
    gfx::print(l.x + 2, l.y + line * i, text, ispagingrow(text) ? 14 : 0, false);
  }
}

}  // namespace

void drawlist() {
  if (uistate::list.active) drawone(uistate::list);
  if (uistate::secondlist.active) drawone(uistate::secondlist);
}
