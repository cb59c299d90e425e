#pragma once
// midicontrol: the song as a Standard MIDI File and a Standard MIDI File made
// into a song. Every member static, as the song state in control is.
//
// Thread rule: interface thread, without the audio lock. Reading, converting,
// encoding and writing run unlocked; the lock is taken only where the step
// callback's data changes: the import's swap (applysong) and the export's loop
// region. The export reads the song in control unlocked, which is safe on the
// interface thread: it reads nothing the audio thread writes.
//
// Export (midicontrol_export.cpp): 120 ticks per quarter note; a first track
// with the time signature (from the pattern length and beat division) and the
// tempo; then one track per MIDI channel in use, named after its first slot:
// its program change and the notes of every pattern placed on the arrangement
// that plays on it, at a velocity of half the slot's volume. Kit slots share
// channel 10 (9 counted from 0), each drum as its kit's General MIDI note.
//
// Import (midicontrol_import.cpp): the file is read and checked whole first; a
// file that cannot be read leaves the song as it was. Otherwise the 16 MIDI
// channels become the 16 instrument slots, the notes of each bar become
// patterns on the arrangement's eight rows, General MIDI drums map onto the
// Simple Drumkit, and bars holding the same notes end up sharing one pattern.
// The new song is built apart (importsong) and swapped in at the end.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/songrecord.h"
#include "midi/midiexporter.h"
#include "midi/smf.h"

class midicontrol {
 public:
  midicontrol() = delete;

  static constexpr int midichannels = 16;
  static constexpr int percussionchannel = 9;  // channel 10 as General MIDI counts

  // ---- Export ----
  static Midiexporter midiexporter;  // the file being exported; spent once its bytes are taken

  // EXPORT .mid of a chosen file: playback stops; ".mid" appended unless the name has that
  // extension (any letter case); the file is replaced in one step, so a failed
  // write leaves the old one. Shows "SONG EXPORTED AS MIDI" only once the file
  // is in place, otherwise why not, and returns that status. Refused while a WAV
  // capture runs (files::refusedwhileexporting), as is the import.
  static files::filestatus onsavemidi(const std::string& file);
  // The path onsavemidi writes for a chosen file.
  static std::string midifilepath(const std::string& file);
  // The time signature of a bar of `boxcount` steps with beat division
  // `barcount`: numerator and denominator (a note value of 2, 4, 8 or 16).
  static std::pair<int, int> timesignature(int boxcount, int barcount);
  // The song as MIDI file bytes, built in a new midiexporter. Sets the loop
  // region to the whole song (bars 0 to lastbar, at least one bar).
  static std::vector<std::uint8_t> convertvebotomidi();
  // General MIDI program of catalogue row t; 0 for a row outside the catalogue.
  static int instrumentconverttomidi(int t);
  // General MIDI drum note of drum `note` of the kit on catalogue row
  // `drumkit`; 35 for a drum outside the kit or a row that is no kit.
  static int convertdrumtonote(int note, int drumkit);
  // MIDI channel of each slot's notes, -1 for a drum kit slot (its notes go to
  // the percussion channel) and for slots not in use. Voice slots take
  // channels 0 to 8 and 10 to 15 in slot order, so none plays as drums; a
  // sixteenth voice slot, for which no channel is left, shares the channel of
  // an earlier slot with the same program, or else channel 15, whose program
  // stays the earlier slot's.
  static std::array<int, midichannels> slotchannels();

  // ---- The file dialogs (mididialogs.cpp) ----
  // Each stops playback and asks for a file; the answer, in a later logic step,
  // goes to onloadmidi or onsavemidi. Nothing while another dialog is open.
  static void openfile();  // IMPORT .mid: "Load .mid File" with midiFilter
  static void savemidi();  // EXPORT .mid: "Save .mid File", proposing "*.mid"

  // ---- Import ----
  struct filefilter {
    std::string_view description;
    std::string_view pattern;
  };
  static constexpr filefilter midiFilter{"Standard MIDI File", "*.mid;*.midi;"};
  // A larger file is refused unread.
  static constexpr std::size_t maxmidifilebytes = std::size_t{32} << 20;

  // The status of an import from a file cut short: what was read before the cut.
  static constexpr std::string_view cutshortmessage = "MIDI FILE CUT SHORT: IMPORTED WHAT WAS READ";

  // IMPORT .mid of a chosen file: reads it whole, then as importmidi.
  static files::filestatus onloadmidi(const std::string& file);
  // Makes the file's bytes into the song. A file the reader refuses leaves the
  // song as it was and shows the reader's status text; otherwise the new song
  // replaces the old one and "MIDI IMPORTED" shows, or, when the time
  // signature's bar is not 1 to 32 steps long, "MIDI IMPORTED, n/d AS 16-STEP BARS";
  // the song takes the tempo that holds for most of the file's playing time and
  // the time signature that holds for most of its ticks, and says what it
  // approximated ("MIDI IMPORTED, 3 TEMPOS AS 140 BPM, 2 METERS AS 4/4");
  // a file cut short gives what was read before the cut and cutshortmessage.
  static files::filestatus importmidi(std::span<const std::uint8_t> bytes);
  // importmidi in two halves, so the slow one runs without the audio lock:
  // readmidi reads the file and builds importsong, changing nothing of the
  // song (it reads the slots' filters and the catalogue) and showing nothing;
  // applyimport, for a status readmidi gave as ok, stops playback, swaps the
  // song in, restarts the synthesizer's streaming (control::restartstreaming) and
  // shows the status.
  static files::filestatus readmidi(std::span<const std::uint8_t> bytes);
  static void applyimport(const files::filestatus& status);

  // Channel tables back to no program (-1) and no velocity seen; no notes counted.
  static void resetinstruments();
  static void clearnotes();
  // The lowest MIDI channel whose program is t, or -1.
  static int reversechannelinstrument(int t);

  // Build importsong from the file's notes and the channel tables, in three steps so that
  // the notes can come one by one as a reading of the file pairs them:
  // beginmiditovebo starts an empty song. `ticksperquarter` is the file's resolution,
  // `bpm` the song's tempo (0 for none; held to 10..220 and rounded),
  // `numerator`/`denominator` the song's time signature (0/0 for none), `tempos` the
  // file's tempo map, through which every note's ticks are moved to where they sound at
  // the song's tempo. Gives the status text so far: what was held.
  static std::string beginmiditovebo(int ticksperquarter, double bpm, int numerator, int denominator,
                                     const std::vector<smftempo>& tempos = {});
  // Places one complete note, in the order the notes ended.
  static void placemidinote(const smfnote& n);
  // Merges repeated bars, sets up the slots and the song's length; gives `status` with
  // how many notes past bar 1000 were left out.
  static std::string finishmiditovebo(std::string status);
  // Places one note in importsong: bar, step within the bar, pitch (or drum),
  // length in steps, MIDI channel. Dropped when it finds no row, no pattern or
  // no room in its pattern, or lies at bar 1000 or later.
  static void addnotetovebo(int currentpattern, int time, int pitch, int notelength, int chan);
  // The pattern of importsong that takes channel `chan`'s notes in bar
  // `currentpattern`, made when its row is empty; -1 when none. Patterns past
  // 4096 are left out only after repeated bars have merged.
  static int getmusicbox(int currentpattern, int chan);
  // The arrangement row 0 to 7 for channel `chan`'s notes in bar
  // `currentpattern`, or -1. Drums take row 7 when they can. A row qualifies
  // when it is empty, when its pattern is this channel's, or when its
  // pattern's slot plays this channel's program.
  static int gettopbox(int currentpattern, int chan);
  // Every cell of importsong's bars holding a pattern j gets replacement[j].
  static void replaceontimeline(std::span<const int> replacement);
  // True when patterns a and b of importsong have the same slot and the same
  // notes in the same order: pitch, position and length.
  static bool musicboxmatch(int a, int b);
  // The Simple Drumkit drum (0 to 7) that General MIDI drum note `note` plays as.
  static int drumofmidinote(int note);
  // channellevel from the file's controllers (smfchannellevels) and the number of channels
  // that play.
  static void setchannellevels(const std::array<double, midichannels>& controllers);

  static std::size_t midinotecount;                        // complete notes the last import paired
  static std::array<int, midichannels> channelinstrument;  // program per channel, -1 for none;
                                                           // channel 9 the Simple Drumkit row
  static std::array<int, midichannels> channelvolume;      // highest note-on velocity, 0 to 127
  // Per channel, the share of full level a slot volume of 2 x channelvolume is scaled by: the
  // channel volume and expression controllers, and a headroom that keeps a file of many
  // channels from starting out louder than the synthesizer's mix can take (0 to 1).
  static std::array<double, midichannels> channellevel;
  static double resolution;                                 // ticks of one bar of the song (numnotes steps)
  static int numnotes;                                      // steps per bar, from the time signature
  static int numpatterns;                                   // bars the notes reach: importsong's length
  static files::songrecord importsong;                      // the song being made; emptied once swapped in
  static std::array<bool, midichannels> channelhaspattern;  // a pattern was made for the channel
  static int importinstrument;  // the slot last made current while building: the current slot afterwards

  // General MIDI drum notes.
  static constexpr int MIDIDRUM_35_Acoustic_Bass_Drum = 35;
  static constexpr int MIDIDRUM_36_Bass_Drum_1 = 36;
  static constexpr int MIDIDRUM_37_Side_Stick = 37;
  static constexpr int MIDIDRUM_38_Acoustic_Snare = 38;
  static constexpr int MIDIDRUM_39_Hand_Clap = 39;
  static constexpr int MIDIDRUM_40_Electric_Snare = 40;
  static constexpr int MIDIDRUM_41_Low_Floor_Tom = 41;
  static constexpr int MIDIDRUM_42_Closed_Hi_Hat = 42;
  static constexpr int MIDIDRUM_43_High_Floor_Tom = 43;
  static constexpr int MIDIDRUM_44_Pedal_Hi_Hat = 44;
  static constexpr int MIDIDRUM_45_Low_Tom = 45;
  static constexpr int MIDIDRUM_46_Open_Hi_Hat = 46;
  static constexpr int MIDIDRUM_47_Low_Mid_Tom = 47;
  static constexpr int MIDIDRUM_48_Hi_Mid_Tom = 48;
  static constexpr int MIDIDRUM_49_Crash_Cymbal_1 = 49;
  static constexpr int MIDIDRUM_50_High_Tom = 50;
  static constexpr int MIDIDRUM_51_Ride_Cymbal_1 = 51;
  static constexpr int MIDIDRUM_52_Chinese_Cymbal = 52;
  static constexpr int MIDIDRUM_53_Ride_Bell = 53;
  static constexpr int MIDIDRUM_54_Tambourine = 54;
  static constexpr int MIDIDRUM_55_Splash_Cymbal = 55;
  static constexpr int MIDIDRUM_56_Cowbell = 56;
  static constexpr int MIDIDRUM_57_Crash_Cymbal_2 = 57;
  static constexpr int MIDIDRUM_58_Vibraslap = 58;
  static constexpr int MIDIDRUM_59_Ride_Cymbal_2 = 59;
  static constexpr int MIDIDRUM_60_Hi_Bongo = 60;
  static constexpr int MIDIDRUM_61_Low_Bongo = 61;
  static constexpr int MIDIDRUM_62_Mute_Hi_Conga = 62;
  static constexpr int MIDIDRUM_63_Open_Hi_Conga = 63;
  static constexpr int MIDIDRUM_64_Low_Conga = 64;
  static constexpr int MIDIDRUM_65_High_Timbale = 65;
  static constexpr int MIDIDRUM_66_Low_Timbale = 66;
  static constexpr int MIDIDRUM_67_High_Agogo = 67;
  static constexpr int MIDIDRUM_68_Low_Agogo = 68;
  static constexpr int MIDIDRUM_69_Cabasa = 69;
  static constexpr int MIDIDRUM_70_Maracas = 70;
  static constexpr int MIDIDRUM_71_Short_Whistle = 71;
  static constexpr int MIDIDRUM_72_Long_Whistle = 72;
  static constexpr int MIDIDRUM_73_Short_Guiro = 73;
  static constexpr int MIDIDRUM_74_Long_Guiro = 74;
  static constexpr int MIDIDRUM_75_Claves = 75;
  static constexpr int MIDIDRUM_76_Hi_Wood_Block = 76;
  static constexpr int MIDIDRUM_77_Low_Wood_Block = 77;
  static constexpr int MIDIDRUM_78_Mute_Cuica = 78;
  static constexpr int MIDIDRUM_79_Open_Cuica = 79;
  static constexpr int MIDIDRUM_80_Mute_Triangle = 80;
  static constexpr int MIDIDRUM_81_Open_Triangle = 81;
};
