#pragma once
// control: the one global song state, every member static, every table
// preallocated at full size and overwritten in place by a new song or a load.
//
// Thread rule: the interface thread, and the audio callback's step callback. The
// interface writes what the step callback reads (the song, the transport) only
// while it holds the audio lock (sound/soundlock.h), and reads what the step
// callback writes (looptime, the playing bar, musicplaying, the patterns'
// isplayed marks, the slots' and kits' voices) only under it too. Everything
// else, the song itself included, the interface thread may read unlocked: no
// other thread writes it. That is what lets a file command copy or save the
// song without stalling the sound.
//
// One declaration, definitions spread by concern: control.cpp holds the storage
// and reset(), control_song.cpp start-up, NEW SONG and the song-wide settings,
// control_patterns.cpp adding, copying, deleting and selecting patterns,
// control_instruments.cpp the instrument slots and drum kits,
// control_scales.cpp the key, scale and piano-roll operations,
// control_interface.cpp the window and interface state; the sequencer,
// transport, global effect and audio buffer size are defined in sound/
// (zl::sound), the only layer that drives the synthesizer.
//
// Work that belongs to higher layers (the synthesizer, the tabs, the file
// commands) is reached through the hooks below, which those layers set at
// start-up; an unset hook is skipped.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/arrangementclass.h"
#include "model/drumkitclass.h"
#include "model/instrumentclass.h"
#include "model/musicphraseclass.h"
#include "model/randomsource.h"
#include "model/voicelistclass.h"
#include "synth/effects/registry.h"

namespace synth {
class synthesizer;
}
namespace platform {
class settingsstore;
}

class control {
 public:
  control() = delete;

  // ---- Song: the pattern table and the arrangement ----
  static constexpr int maxpatterns = 4096;
  static std::array<musicphraseclass, maxpatterns> musicbox;  // patterns 0..numboxes-1 in use
  static int numboxes;                                        // 0 to 4096
  static arrangementclass arrange;

  // ---- Song: instruments ----
  static constexpr int maxinstruments = 16;
  static std::array<instrumentclass, maxinstruments> instrument;   // slots 0..numinstrument-1 in use;
                                                                   // the rest keep their voices
  static int numinstrument;                                        // 1 to 16
  static voicelistclass voicelist;                                 // the voice catalogue, 366 rows
  static std::array<drumkitclass, drumkitclass::numkits> drumkit;  // kits 1, 2, 3

  // ---- Song: tempo, feel, effect and pattern length ----
  static constexpr int minbpm = 10;  // the tempo control's range, in steps of 5
  static constexpr int maxbpm = 220;
  static constexpr int minswing = -10;
  static constexpr int maxswing = 10;
  static constexpr int maxboxcount = 32;                 // steps per pattern
  static constexpr int numeffects = synth::effectcount;  // the effect registry's rows
  static int bpm;                                        // beats per minute, default 120
  static int swing;                                      // -10 to 10, 0 for straight time
  static int effecttype;                                 // global effect 0 to 6, named by effectname
  static int effectvalue;                                // effect strength 0 to 130; 5 and below is off
  static int boxcount;               // pattern length in steps, 1 to 32, the same for every pattern
  static int barcount;               // steps per beat division, 1 to 32
  static bool doublesize;            // boxcount > 16: the editor shows 32 step columns
  static int version;                // written at the head of saved songs: 3
  static std::string versionnumber;  // "v2.0", shown on the FILE tab
  static std::array<std::string, numeffects> effectname;  // by effecttype, from the registry

  // ---- Editor selection and view ----
  static int currentbox;             // pattern in the pattern editor, -1 for none
  static int currentinstrument;      // slot in the instrument editor; new patterns take it
  static int notelength;             // steps given to notes placed in the editor, 1 or more
  static int looptime;               // step within the current bar, advanced by the sequencer
  static double barposition;         // play cursor's pixel position in the pattern editor
  static int patternmanagerview;     // first row shown in the pattern list
  static int instrumentmanagerview;  // first row shown in the instrument list

  // ---- Status message and start-up ----
  static constexpr int messageshowing = 90;  // messagedelay falls by 2 per logic step: 45 steps, 1.5 s
  static std::string message;                // the status text
  static int messagedelay;                   // above 0 while the message shows
  static int startup;                        // 0 until init has run, then 1
  static std::string invokefile;             // a song path handed over before start-up ended, "null" for none

  // ---- Scale numbers, as stored in patterns and song files ----
  static constexpr int SCALE_NORMAL = 0;
  static constexpr int SCALE_MAJOR = 1;
  static constexpr int SCALE_MINOR = 2;
  static constexpr int SCALE_BLUES = 3;
  static constexpr int SCALE_HARMONIC_MINOR = 4;
  static constexpr int SCALE_PENTATONIC_MAJOR = 5;
  static constexpr int SCALE_PENTATONIC_MINOR = 6;
  static constexpr int SCALE_PENTATONIC_BLUES = 7;
  static constexpr int SCALE_PENTATONIC_NEUTRAL = 8;
  static constexpr int SCALE_ROMANIAN_FOLK = 9;
  static constexpr int SCALE_SPANISH_GYPSY = 10;
  static constexpr int SCALE_ARABIC_MAGAM = 11;
  static constexpr int SCALE_CHINESE = 12;
  static constexpr int SCALE_HUNGARIAN = 13;
  static constexpr int CHORD_MAJOR = 14;
  static constexpr int CHORD_MINOR = 15;
  static constexpr int CHORD_5TH = 16;
  static constexpr int CHORD_DOM_7TH = 17;
  static constexpr int CHORD_MAJOR_7TH = 18;
  static constexpr int CHORD_MINOR_7TH = 19;
  static constexpr int CHORD_MINOR_MAJOR_7TH = 20;
  static constexpr int CHORD_SUS4 = 21;
  static constexpr int CHORD_SUS2 = 22;
  static constexpr int numscales = 23;

  // ---- Key, scale and piano roll of the current pattern ----
  static constexpr int rolltablesize = 256;               // entries of pianoroll and invertpianoroll
  static constexpr int rollpitches = 104;                 // the roll spans pitches 0 to 103
  static int key;                                         // 0 (C) to 11 (B)
  static int currentscale;                                // 0 to 22
  static std::array<int, 12> scale;                       // intervals in semitones; 0..scalesize-1 in force
  static int scalesize;                                   // notes per octave of the roll
  static std::array<int, rolltablesize> pianoroll;        // row to pitch, lowest row first
  static std::array<int, rolltablesize> invertpianoroll;  // pitch 0..103 to row or -1; 104.. hold their index
  static int pianorollsize;                               // rows in use, at most 104

  // ---- Name tables ----
  static std::array<std::string, 144> notename;         // pitch class names, entries 132..143 empty
  static std::array<std::string, numscales> scalename;  // the scale list's display names

  // ---- Key, scale and piano-roll operations ----
  // Copies the intervals before the first -1 into scale[0..]; scalesize is their count.
  static void _setscale(int t1 = -1, int t2 = -1, int t3 = -1, int t4 = -1, int t5 = -1, int t6 = -1,
                        int t7 = -1, int t8 = -1, int t9 = -1, int t10 = -1, int t11 = -1, int t12 = -1);
  // Loads the intervals of scale t; any t outside 1..22 gives the chromatic scale 0.
  static void setscale(int t);
  // Rebuilds pianoroll, pianorollsize and invertpianoroll from key and scale.
  static void updatepianoroll();
  // Key list action: moves the current pattern's notes to key t (0..11) and rebuilds the roll.
  static void changekey(int t);
  // Scale list action: sets scale t on the current pattern, deleting its notes off the new roll.
  static void changescale(int t);
  // Row of pitch p on the current roll: -1 when not on it; 104..255 give their own number.
  static int rowofpitch(int p);

  // ---- Start-up, NEW SONG and song-wide settings ----
  // Start-up of the song state: tables, catalogue, kits, the 16 slots (slot 0
  // "Grand Piano", slots 1 to 15 drawn at random), the default song; then the
  // startsound hook, startup = 1, and a handed-over song file through loadinvokefile.
  static void init();
  // Replaces the song with a new one: tempo, length, effect, arrangement,
  // pattern 0 and slot 0 back to their defaults. Keeps swing, notelength, the
  // copy buffer, the transport and slots 1 to 15. While a WAV capture runs it
  // only shows exportingmessage.
  static void newsong();
  // Pattern length in steps, held to 1..32; keeps doublesize in step.
  static void setboxcount(int t);
  // Shows `text` as the status message for 45 logic steps.
  static void showmessage(std::string_view text);
  static void seekposition(double t);  // barposition = t

  // ---- Patterns ----
  // Appends a cleared pattern for the current instrument (not selected, not
  // placed). False, and nothing changes, with all 4096 in use.
  static bool addmusicbox();
  // Pattern a becomes a copy of pattern b, its own hash excepted.
  static void copymusicbox(int a, int b);
  // Removes pattern t (0..numboxes-1; anything else does nothing), moving the
  // later ones down. Arrangement cells, the bar copy buffer and the current
  // pattern are renumbered so they name the same patterns as before; cells of
  // t fall silent. Deleting the current pattern selects the one before it, or
  // none when t is 0.
  static void deletemusicbox(int t);
  // Makes pattern t (0..4095) current: key, scale and roll follow it, its view
  // row is placed, then the tab is rebuilt.
  static void changemusicbox(int t);

  // ---- Instrument slots (t is a slot 0..15; other values do nothing) ----
  // Makes slot t consistent with its stored catalogue row `index`.
  static void setinstrumenttoindex(int t);
  // Points the current slot at catalogue row `row` (a row outside the
  // catalogue does nothing) and recolours its patterns.
  static void changeinstrumentvoice(int row);
  // The same by display name; an unknown name gives row 0.
  static void changeinstrumentvoice(std::string_view name);
  // Cuts the catalogue's over-wide names (voicelistclass::fixlengths, `width`
  // measuring text in pixels) and gives every slot the cut name of its row, so
  // slots set up before the font existed show what the lists show. Once, after
  // the font exists.
  static void fixlengths(const std::function<int(std::string_view)>& width);
  // The next or previous row of the current slot's category, wrapping round.
  static void nextinstrument();
  static void previousinstrument();
  // Sets slot t up as a load does: its catalogue row, then type, palette, filter
  // and (with `withvolume`) volume over it, handed to the voice and to its kit.
  static void putslot(int t, const slotsettings& s, bool withvolume = true);
  // The filter pad and volume slider on slot t: stores the setting and hands it to
  // the voice and to every drum of its kit.
  static void setslotfilter(int t, int cutoff, int resonance);
  static void setslotvolume(int t, int volume);
  // The same recorded into pattern p's graphs at `step` (0..31; another pattern or
  // step does nothing): the slot playing p hears it at once while keeping its own
  // settings for the next updatefilter, and its kit keeps the slot's own filter
  // (a recorded volume reaches the kit's drums).
  static void recordslotfilter(int p, int step, int cutoff, int resonance);
  static void recordslotvolume(int p, int step, int volume);
  // Brings the next slot into use, with the voice it already holds, and makes
  // it current. False, and nothing changes, with all 16 in use.
  static bool addinstrument();
  // Removes slot t of those in use (never the last one left): later slots move
  // down, their patterns follow them, the patterns of slot t go to slot 0, and
  // the freed slot at the end takes a fresh random voice.
  static void deleteinstrument(int t);

  // ---- Drum kits (t is a kit entry 0..2; other values do nothing) ----
  static void createdrumkit(int t);
  // Appends a drum to kit t; refused once start-up is over, since sounding
  // notes point at the drum voices.
  static void adddrumkitnote(int t, std::string_view name, std::string_view key, int note = 60);

  // ---- Random source ----
  // The source behind the random slot voices; nullptr puts the clock-seeded
  // default back. The source must outlive its use.
  static void setrandomsource(randomsource* source);

  // ---- Sequencer and transport (defined in sound/, zl::sound) ----
  // The step callback, the swing and the transport run under the thread rule
  // above: the step callback inside the synthesizer's render on the audio
  // thread, everything else on the interface thread. The transport calls
  // (startmusic, pausemusic, stopmusic), updatetempo, restartstreaming and
  // updateeffects take the audio lock themselves, so a file command may call
  // them unlocked; inside a logic step they stay under the step's hold.
  static bool musicplaying;  // the sequencer advances; true from launch
  static int swingoff;       // 1 while a swung step interval is in force, else 0
  static bool nowexporting;  // a WAV capture is running: transport and file commands wait
  // Bit k set: channel k starts no notes, but its patterns still set their slots' filter and
  // volume as they play, so the other channels sound as in the whole song (stems). 0 from launch.
  static int mutedchannels;
  // Bit k set: only the soloed channels start notes (a muted one still does not); 0 from launch.
  static int soloedchannels;
  // Shown when a file command is refused while a WAV capture runs.
  static constexpr std::string_view exportingmessage = "WAIT UNTIL THE WAV EXPORT ENDS";
  // The synthesizer the sequencer plays and the effect is built in; nullptr
  // until the sound has started (SetSwing, the effect and the tempo then do
  // nothing, and the step callback starts no notes).
  static synth::synthesizer* musicsynth;
  // Called once per step by the synthesizer: ends the bar, wraps the loop,
  // starts the notes of this step on all eight channels, advances looptime.
  static void _onTimerInterruption();
  // Sets the time until the next step call from swing and looptime.
  static void SetSwing();
  // The transport does nothing while a WAV capture runs: the capture plays the song once
  // from its start to its end by itself.
  static void startmusic();   // plays on from currentbar and looptime as they stand
  static void pausemusic();   // halts; the position stays
  static void stopmusic();    // halts and goes back to step 0 of loopstart; nothing while paused
  static void notecut();      // kept for pause and stop: sounding notes end after their own length
  static void updatetempo();  // hands bpm to the synthesizer
  // Restarts the synthesizer's streaming as at start-up (song load, MIDI
  // import): sounding notes fade out and the next step falls at once.
  static void restartstreaming();
  // Hooks of the WAV capture, set by wavexport::install (export/, from Main's start-up),
  // called on the audio thread inside the render by the sequencer (sound/), so they must
  // not allocate, lock, log or touch files. onstreamhook gets every rendered buffer
  // (interleaved stereo, full scale +-1); savewavhook is called by the step callback
  // when a capture has played its last bar (it has then cleared musicplaying) and may
  // only take note of that.
  static void (*onstreamhook)(const float* interleaved, int frames);
  static void (*savewavhook)();

  // ---- Global effect and audio buffer (defined in sound/) ----
  static constexpr int defaultbuffersize = 2048;  // frames per output buffer
  static int buffersize;         // chosen: 2048, 4096, 8192, 1024 or 512; stored in the settings
  static int currentbuffersize;  // the size the running synthesizer was made with
  // The settings store the buffer size is kept in; set by the program before
  // init. nullptr: 2048 is used and nothing is stored.
  static platform::settingsstore* settings;
  // Rebuilds the synthesizer's effect slot 0 from effecttype and effectvalue: the
  // effect is built first, swapped in under the audio lock, and the old one is freed
  // after the lock is let go.
  static void updateeffects();
  // Buffer-size list: t 0 to 4 choose 2048, 4096, 8192, 1024, 512 (others keep the
  // choice); the choice is stored and flushed. The running synthesizer keeps
  // its size until the next start of the program.
  static void setbuffersize(int t);
  // Start-up: buffersize from the settings store; a missing, malformed or
  // unknown value becomes 2048 and is written back.
  static void readbuffersize();
  // Master volume in dB, minmastervolume..maxmastervolume; 0 at start. A program setting
  // (the song format has no place for it), stored under "mastervolume".
  static constexpr int minmastervolume = -30;
  static constexpr int maxmastervolume = 6;
  static int mastervolume;
  // Hands mastervolume to the synthesizer's master stage.
  static void updatemaster();
  // The MASTER arrows: db is kept within range, applied, stored and flushed.
  static void setmastervolume(int db);
  // Start-up: mastervolume from the settings store (missing or malformed: 0).
  static void readmastervolume();
  // The name of the effect in force; "DELAY" for a kind out of range.
  static const std::string& currenteffectname();

  // ---- Hooks: where the song state calls up into the layers above ----
  // Each is set once at start-up by the layer named, called on the interface thread by
  // the operation named; an unset one is skipped (model tests run without those layers).
  // Set by livesound::install (sound/): init creates the synthesizer, installs the step
  // callback, applies the effect and tempo and begins playback through it.
  static void (*startsound)();
  // Set by files/filecommands.cpp: init loads a song file handed over before start-up
  // ended. The program leaves it unset and loads the song itself after start-up (Main).
  static void (*loadinvokefile)(const std::string& path);
  // Set by Main (app/): newsong shows the FILE tab; MIDI import does so too.
  static void (*showfiletab)();
  // Set by livesound::install (sound/): newsong, the song-setting edits and undo rebuild the
  // global effect from effecttype and effectvalue, and hand bpm to the synthesizer.
  static void (*applyeffect)();
  static void (*applytempo)();
  // Set by Main (app/) to the toolkit's rebuild of the current tab (gui/): changemusicbox
  // rebuilds the tab so that its footer shows the new pattern.
  static void (*rebuildtab)();

  // ---- Window, frame and interface state ----
  // Kept for the application shell, the frame and the editors; set to their
  // start-up values by resetinterface().
  static constexpr int MENUTAB_FILE = 0;
  static constexpr int MENUTAB_ARRANGEMENT = 1;
  static constexpr int MENUTAB_INSTRUMENT = 2;
  static constexpr int MENUTAB_ADVANCED = 3;
  static constexpr int MENUTAB_CREDITS = 4;
  static constexpr int MENUTAB_HELP = 5;
  static int currenttab;           // MENUTAB_FILE ... MENUTAB_HELP
  static bool fullscreen;          // the window fills the screen
  static std::string ctrl;         // the modifier's name in help texts: "Ctrl"
  static int mx, my;               // mouse position in logical pixels
  static bool forceresize;         // the next logic step runs the resize handler without an event
  static int savescreencountdown;  // falls by 2 per step; the screen settings are saved when it runs out
  static int minresizecountdown;   // falls by 2 per step; the minimum size is enforced when it runs out
  static int doubleclickcheck;     // falls by 2 per step: the timeline's double-click window
  static int arrangescrolldelay;   // falls by 1 per step: paces arrangement scrolling
  static int trashbutton;          // 0 to 10: height of the delete box in units of 2 pixels
  static bool followmode;          // the arrangement view follows the playing bar (WAV export)
  static int dragaction;  // 0 none, 1 pattern from the arrangement, 2 from the pattern list, 3 loop selection
  static int dragpattern;       // the pattern being dragged
  static int dragx, dragy;      // mouse position where the drag began
  static bool clicklist;        // the current press is spent and does not act on the editors
  static bool clicksecondlist;  // the same for a press spent on the second list
  static bool fixmouseclicks;   // a native dialog opened or closed: release all mouse state next step
  // Keyboard state of this input step.
  static bool press_left, press_right, press_up, press_down, press_space, press_enter;
  static bool keyheld;               // Space or Enter toggled playback; the six keys wait for a full release
  static bool fullscreentoggleheld;  // Ctrl+F acted; waits until Control, Command and F are up

  // Every field of this block back to its start-up value (tests and start-up).
  static void resetinterface();

  // ---- Arrangement editor, instrument editor and dropdown lists ----
  // Kept by gui/arrangement, gui/instrumenteditor and gui/lists, which define these
  // fields and reset them at start-up. The two lists themselves are the interface's
  // (uistate::list and uistate::secondlist, gui/uistate.h).
  static int arrangecurx, arrangecury;  // hovered grid column and channel, -1 when none
  static int timelinecurx;              // hovered timeline column, -1 when none
  static int patterncury;               // hovered pattern-list slot 0 to 6, -1 when none
  static int instrumentcury;            // hovered instrument-list row 0 to 6, -1 when none
  // (copykeyheld, the bar copy keys' latch, is in the pattern editor's block.)
  static constexpr int LIST_KEY = 0;
  static constexpr int LIST_SCALE = 1;
  static constexpr int LIST_INSTRUMENT = 2;
  static constexpr int LIST_CATEGORY = 3;
  static constexpr int LIST_SELECTINSTRUMENT = 4;
  static constexpr int LIST_BUFFERSIZE = 5;
  static constexpr int LIST_MOREEXPORTS = 6;
  static constexpr int LIST_EFFECTS = 7;
  static constexpr int LIST_EXPORTS = 8;
  static constexpr int LIST_MIDIINSTRUMENT = 9;
  static constexpr int LIST_MIDI_0_PIANO = 10;  // groups 10 to 25, one per eight General MIDI programs
  static constexpr int LIST_MIDI_1_BELLS = 11;
  static constexpr int LIST_MIDI_2_ORGAN = 12;
  static constexpr int LIST_MIDI_3_GUITAR = 13;
  static constexpr int LIST_MIDI_4_BASS = 14;
  static constexpr int LIST_MIDI_5_STRINGS = 15;
  static constexpr int LIST_MIDI_6_ENSEMBLE = 16;
  static constexpr int LIST_MIDI_7_BRASS = 17;
  static constexpr int LIST_MIDI_8_REED = 18;
  static constexpr int LIST_MIDI_9_PIPE = 19;
  static constexpr int LIST_MIDI_10_SYNTHLEAD = 20;
  static constexpr int LIST_MIDI_11_SYNTHPAD = 21;
  static constexpr int LIST_MIDI_12_SYNTHEFFECTS = 22;
  static constexpr int LIST_MIDI_13_WORLD = 23;
  static constexpr int LIST_MIDI_14_PERCUSSIVE = 24;
  static constexpr int LIST_MIDI_15_SOUNDEFFECTS = 25;
  static constexpr int LIST_RECENT = 26;  // the FILE tab's recent songs
  static int midilistselection;           // the group whose second level is open, -1 when none
  // Fills uistate::list with the rows of type t; a group type (10 to 25) fills
  // uistate::secondlist instead and makes the first list the group list's type.
  static void filllist(int t);
  // ---- End of the editors' block ----
  // ---- Pattern editor and keyboard shortcuts (defined in model/control_editor.cpp) ----
  static int boxsize;  // width of one step column in pixels: (screenwidth - 60) / 16, or / 32 when doublesize
  static int barsize;  // boxsize x barcount: width of one beat division in pixels
  static int currentnote;   // the pitch (or drum number) last placed, removed or pointed at
  static int cursorx;       // step under the mouse in the pattern editor, -1 when none
  static int cursory;       // visible row under the mouse (row i shows roll index start + i - 1), -1 none
  static int notey;         // key-column row under the mouse, -1 when none
  static int keydelay;      // logic steps until a held scrolling or note-length key acts again
  static bool copykeyheld;  // Ctrl+C or Ctrl+V acted; waits until C and V are both up
  // Every field of this block back to its start-up value (called by resetinterface).
  static void reseteditor();
  // The current pattern's table entry, or nullptr when none is selected.
  static musicphraseclass* currentpattern();
  // The drum kit playing the current pattern, or nullptr (no pattern, or a voice plays it).
  static drumkitclass* currentkit();
  // What roll index `index` of the current pattern stands for: the drum number itself for a
  // kit pattern (whatever its key and scale), else pianoroll[index]; -1 for a row the kit or
  // the roll does not have, and with no pattern selected.
  static int rowpitch(long long index);
  // Plays roll index `index` of the current pattern as the key column does: its pitch with
  // the pattern's voice, or drum `index` of its kit, for notelength steps. Nothing without
  // a synthesizer, a pattern, or a row the roll or kit has (defined in sound/).
  static void previewnote(int index);
  // A short note in the sound of instrument slot `slot`, as a list plays a voice just
  // picked: middle C with a voice, the kit's first drum with a kit. Nothing without a
  // synthesizer, for a slot not in use, or while a WAV capture records the live sound.
  static void previewinstrument(int slot);
  static constexpr int previewpitch = 60;  // middle C
  static constexpr int previewsteps = 3;   // length of the preview note, in steps

  // ---- Interface toolkit: tab changes and the song file dialogs ----
  // (defined in gui/ and files/)
  // currenttab = newtab, then the screen is rebuilt for it.
  static void changetab(int newtab);
  static void changetab_ifdifferent(int newtab);  // the same, only when newtab is not shown
  // The save and load dialogs of the song file commands; the choice arrives in a
  // later logic step and goes to onsavevebo or onloadvebo. Nothing while a dialog is open.
  static void savevebo();
  static void loadvebo();

  // ---- Test set-up ----
  // Puts every field above back to its start-up value: names and tables built,
  // kits filled, slots set up as at start-up (slots 1 to 15 from the current
  // random source), all patterns cleared, one pattern in bar 0, chromatic C
  // selected, startup 0. Hooks and the random source stay as they are, and no
  // hook is called.
  static void reset();

 private:
  // Note names, scale names, effect names and the identity piano-roll tables.
  static void buildtables();
  // The start-up song shared by init and reset: every song and selection field.
  static void defaultsong();
  // Tempo, pattern length, beat division and effect of a new song.
  static void defaultsettings();
  // Clears slot t and points it at `row`, as at start-up.
  static void freshslot(int t, int row);
  // A catalogue row drawn uniformly from the random source.
  static int randomrow();
  // Every pattern in use played by slot t takes its palette.
  static void recolourpatterns(int t);
  static randomsource* randomness;  // nullptr: the clock-seeded default
};
