#pragma once
// The program's persistent settings: text values by key, kept between runs. The real
// store is one small key=value file in the user's config folder; tests use the
// in-memory one. Interface thread only.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The keys the program stores (values are decimal integers).
namespace settingkey {
inline constexpr std::string_view buffersize = "buffersize";    // audio buffer in frames: 2048, 4096 or 8192
inline constexpr std::string_view fullscreen = "fullscreen";    // 0 windowed, otherwise full screen
inline constexpr std::string_view windowsize = "windowsize";    // written as 2 at the first run, never read
inline constexpr std::string_view firstrun = "firstrun";        // present (1) once the program has run
inline constexpr std::string_view scalemode = "scalemode";      // 0 normal, 1 magnified 1.5 times
inline constexpr std::string_view windowwidth = "windowwidth";  // window size in screen pixels
inline constexpr std::string_view windowheight = "windowheight";
inline constexpr std::string_view mastervolume = "mastervolume";  // master volume in dB, -30..6
inline constexpr std::string_view followplayback =
    "followplayback";  // 1: the arrangement follows the playing bar
}  // namespace settingkey

class settingsstore {
 public:
  virtual ~settingsstore() = default;
  // The stored text, or nothing when the key is missing.
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  // Stores value under key (kept in memory until flush). A key must be 1 to 64 of
  // [A-Za-z0-9_.-]; other keys are ignored. Line breaks and other control characters
  // in value become spaces, and a value is cut so that its "key=value" line stays
  // within 1024 bytes: the file stays one readable line per key.
  virtual void set(std::string_view key, std::string_view value) = 0;
  // Writes the settings out. Empty on success, else a status-line text; the values in
  // memory stay either way.
  virtual std::string flush() = 0;

  bool has(std::string_view key) const { return get(key).has_value(); }
};

// The stored value as a decimal integer (optional sign, surrounding spaces allowed);
// nothing when missing or not a number that fits an int.
std::optional<int> getint(const settingsstore& s, std::string_view key);
// The stored integer when it lies in lo..hi, else fallback.
int getint(const settingsstore& s, std::string_view key, int fallback, int lo, int hi);
void setint(settingsstore& s, std::string_view key, int value);

// The settings text, line by line: an entry (key, value) for each "key=value" line, and
// ("", line) for every other line (comments, blank lines, lines the program cannot use:
// no '=', a bad key, longer than 1024 bytes), which is written back as it was. A repeated
// key keeps its first place and its last value. Order is kept so a rewrite changes only
// the values that changed.
using settingslist = std::vector<std::pair<std::string, std::string>>;
settingslist parsesettings(std::string_view text);
std::string formatsettings(const settingslist& entries);
// True when text can be read as settings at all: no NUL or other control bytes besides
// tab and line ends (a file with them is damaged, not edited).
bool readablesettings(std::string_view text);
bool validsettingkey(std::string_view key);

// Shared by both stores: an ordered list of entries.
class listsettings : public settingsstore {
 public:
  std::optional<std::string> get(std::string_view key) const override;
  void set(std::string_view key, std::string_view value) override;
  const settingslist& entries() const { return entries_; }

 protected:
  settingslist entries_;
  bool changed_ = false;  // set since the last load or flush
};

// The real store: the file <config>/zavolirrum/zavolirrum_settings, read once when
// made and written atomically by flush (its folder is made then if missing). A missing
// file gives an empty store. A file that cannot be read as settings (unreadable, larger
// than 64 KB, binary bytes in it) gives an empty store too, and is first moved aside to
// <path>.bad (replacing an older one) so that nothing in it is lost. Unknown keys,
// comments and blank lines are kept and written back where they stood.
class filesettings : public listsettings {
 public:
  explicit filesettings(std::string path = defaultpath());
  std::string flush() override;  // writes only when something changed since the last flush
  const std::string& path() const { return path_; }
  // Why the file could not be used when it was there but unusable (empty otherwise), for
  // a log line: "TOO LARGE", "NOT A TEXT FILE", ...
  const std::string& loadproblem() const { return loadproblem_; }
  // The status text for an unusable file ("SETTINGS UNREADABLE, MOVED TO
  // zavolirrum_settings.bad" or, when even that failed, why), empty when the file was fine.
  const std::string& loadmessage() const { return loadmessage_; }

  static std::string defaultpath();

 private:
  void moveaside();
  std::string path_;
  std::string loadproblem_;
  std::string loadmessage_;
  bool keepfile_ = false;  // an unusable file that could not be moved: never overwritten
};

// The test store: the same rules, nothing on disk. Can be filled from a settings text
// and made to fail its flushes.
class memorysettings : public listsettings {
 public:
  memorysettings() = default;
  explicit memorysettings(std::string_view text) { entries_ = parsesettings(text); }
  std::string flush() override;
  int flushes() const { return flushes_; }                       // calls of flush, failed ones included
  std::string text() const { return formatsettings(entries_); }  // as the file would hold it
  void failflushes(std::string message) { failure_ = std::move(message); }  // empty: succeed again

 private:
  int flushes_ = 0;
  std::string failure_;
};

}  // namespace platform
