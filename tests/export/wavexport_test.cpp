// WAV export through the live capture path, driven offline: the file it writes, how the
// recording matches the offline render, and how the export starts, ends and fails.
#include "export/wavexport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/filecommands.h"
#include "files/songtext.h"
#include "midi/midicontrol.h"
#include "synth/master.h"
#include "tests/export/wavexportfixture.h"

namespace {

using namespace exporttest;
using platformtest::readfile;

class wavexport_ : public wavexporttest {};

// The header of a file of `frames` frames, written out by hand.
std::string header(std::uint32_t frames) {
  const std::uint32_t data = 4 * frames;
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  return "RIFF" + le32(data + 36) + "WAVE" + "fmt " + le32(16) + std::string{1, 0, 2, 0} + le32(44100) +
         le32(176400) + std::string{4, 0, 16, 0} + "data" + le32(data);
}

// A song of 4 bars of 16 steps at 120 bpm is 64 steps of 0.125 s: exactly 8 s, since the
// recording runs from the first step to the end of the last bar.
TEST_F(wavexport_, thefilehastheheaderandthelengthofthesong) {
  struct lengthcase {
    songcase song;
    std::uint32_t frames;
  } cases[] = {
      {{"4 bars at 120", 4, 120}, 4 * 88200},
      {{"2 bars at 128", 2, 128}, 165375},
      // 21 steps of 661500 / 220 samples end at 63143.2: the next step falls on sample 63144.
      {{"3 bars of 7 steps at 220", 3, 220, 0, 0, 0, 7}, 63144},
      {{"1 bar, buffer 8192, swing 7", 1, 120, 7, 0, 0, 16, 8192}, 88200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.song.name);
    const std::string wav = exportedfile(c.song);
    ASSERT_GE(wav.size(), 44u) << control::message;
    EXPECT_EQ(wav.substr(0, 44), header(c.frames));
    EXPECT_EQ(wav.size(), 44 + 4 * std::size_t(c.frames));
    EXPECT_EQ(wavexport::frames(), c.frames);
    EXPECT_EQ(control::message, "SONG EXPORTED AS WAV");
    EXPECT_TRUE(recordings().empty()) << "the recording was moved, not copied";
  }
}

// The recording is the offline render of the song, sample for sample: the capture
// restarts the step clock and the effect, so the first step falls on the first sample
// recorded, and it ends on the sample where the bar after the song would begin.
TEST_F(wavexport_, therecordingequalstheofflinerender) {
  const songcase cases[] = {
      {"plain"},
      {"reverb, swing -6, 130 bpm", 2, 130, -6, 2, 90},
      {"delay, buffer 4096", 2, 128, 0, 0, 60, 16, 4096},
      {"distortion, 12 steps, 8192", 3, 150, 3, 3, 100, 12, 8192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string recorded = exportedfile(c);
    const std::string offline = offlinefile(c);
    EXPECT_GT(recorded.size(), 44u + 4 * 44100);
    EXPECT_EQ(firstdifference(recorded, offline), "same");
  }
  EXPECT_NE(exportedfile({"delay", 2, 128, 0, 0, 60}), exportedfile({"dry"})) << "the effect is recorded";
}

// A song that was playing when the export began: its sounding notes are cut with the
// synthesizer's 128-sample fade and the effect's tail is dropped, so past the fade the
// recording is the offline render again.
TEST_F(wavexport_, whatsoundedbeforeonlyfadesoutatthestart) {
  const songcase song{"no effect", 2, 128};
  makesong(song);
  offlinerender r(song.buffersize);
  for (int i = 0; i < 30; ++i) pull(r);  // into bar 1, every channel sounding, the reverb full
  platform::scripteddialogs d;
  d.answerpath(dir / "song.wav");
  runexport(r, d);
  const std::string recorded = readfile(dir / "song.wav").value_or("");
  const std::string offline = offlinefile(song);
  ASSERT_EQ(recorded.size(), offline.size());
  const std::size_t fade = 44 + 4 * (128 + synth::masterstage::lookahead);
  EXPECT_NE(recorded.substr(44, fade - 44), offline.substr(44, fade - 44)) << "the old notes are heard";
  EXPECT_EQ(firstdifference(recorded.substr(fade), offline.substr(fade)), "same");
}

// The whole road of one export, as the interface sees it.
TEST_F(wavexport_, anexportplaysthewholesongonceandendsstoppedatitsstart) {
  makesong({"3 bars", 3});
  control::arrange.loopstart = 1;
  control::arrange.loopend = 2;
  control::arrange.currentbar = 1;
  control::looptime = 5;
  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "song");
  wavexport::exportwav();
  EXPECT_EQ(wavexport::state(), phase::capturing);
  EXPECT_TRUE(control::nowexporting);
  EXPECT_EQ(hooks.arrangement, 1);
  EXPECT_EQ(hooks.follow, std::vector<bool>{true});
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 3);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::looptime, 0);
  finish(r, d);
  ASSERT_EQ(d.requests().size(), 1u);
  const platform::dialogrequest& q = d.requests()[0];
  EXPECT_EQ(q.kind, platform::dialogkind::save);
  EXPECT_EQ(q.title, "Export .wav File");
  EXPECT_EQ(q.folder, "") << "the desktop";
  EXPECT_EQ(q.proposedname, "*.wav");
  EXPECT_EQ(hooks.follow, (std::vector<bool>{true, false}));
  EXPECT_EQ(hooks.mouse, 2) << "released after the dialog opened and after it closed";
  EXPECT_EQ(control::message, "SONG EXPORTED AS WAV");
  EXPECT_FALSE(control::nowexporting);
  EXPECT_FALSE(control::musicplaying);
  EXPECT_EQ(control::arrange.currentbar, 0);
  EXPECT_EQ(control::looptime, 0);
  EXPECT_EQ(control::arrange.loopstart, 0) << "the region stays the whole song";
  EXPECT_EQ(control::arrange.loopend, 3);
  EXPECT_EQ(readfile(dir / "song.wav").value_or("").size(), 44 + 4 * std::size_t(3 * 82688 - 1));
}

TEST_F(wavexport_, asongoflastbarzeroplaysitsfirstbar) {
  const std::string wav = exportedfile({"no bars", 0});
  EXPECT_EQ(wav.size(), 44 + 4 * std::size_t(82688));  // 82687.5 frames at 128 bpm
  EXPECT_EQ(le(wav, 40, 4), 4u * 82688);
  EXPECT_EQ(control::arrange.loopstart, 0);
  EXPECT_EQ(control::arrange.loopend, 1) << "the same guard as the MIDI export";
}

TEST_F(wavexport_, asilentsonggivesaheaderandzeros) {
  offlinerender r;  // the start-up song: bar 0, empty, at 120 bpm
  platform::scripteddialogs d;
  d.answerpath(dir / "silence.wav");
  runexport(r, d);
  const std::string wav = readfile(dir / "silence.wav").value_or("");
  EXPECT_EQ(wav.substr(0, 44), header(88200));
  EXPECT_EQ(wav.substr(44), std::string(4 * 88200, '\0'));
}

// A song hot enough to clip without the master stage: every slot at full volume. The export
// never reaches full scale, and its samples are the render's, rounded.
TEST_F(wavexport_, aloudsongstaysbelowfullscale) {
  const songcase loud{"every slot at full volume", 1, 120, 0, 0, 0, 16, 2048, 256};
  const std::string wav = exportedfile(loud);
  startover();
  makesong(loud);
  const std::vector<float> sound = rendersongonce();
  ASSERT_EQ(wav.size(), 44 + 2 * sound.size());
  int loudest = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const int s = sampleat(wav, i);
    loudest = std::max(loudest, std::abs(s));
    ASSERT_NEAR(s, sound[i] * 32767.0f, 1.0f) << "value " << i;
  }
  EXPECT_LE(loudest, int(synth::masterstage::ceiling * 32767.0f) + 1);
  EXPECT_GT(loudest, 30000) << "the song must be loud enough to test this";
}

TEST_F(wavexport_, thechosennamegetswavunlessithasit) {
  struct namecase {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"tune", "tune.wav"}, {"TUNE.WAV", "TUNE.WAV"}, {"tune.txt", "tune.txt.wav"}, {"a.Wav", "a.Wav"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    exportedfile({"one bar", 1}, c.chosen);
    EXPECT_TRUE(std::filesystem::exists(dir / c.written));
  }
  EXPECT_EQ(dir.names().size(), std::size(cases) + 1) << "the files and the recording folder, nothing else";
}

// Cancelling writes nothing and shows nothing; a dialog that cannot open says why. Either
// way no recording is left behind.
TEST_F(wavexport_, acancelleddialogwritesnothing) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed" : "cancelled");
    startover();
    makesong({"one bar", 1});
    offlinerender r;
    platform::scripteddialogs d;
    if (fails) {
      d.answer({platform::dialogoutcome::failed, {}, "NO FILE DIALOG: INSTALL ZENITY"});
    } else {
      d.answercancel();
    }
    wavexport::exportwav();
    control::showmessage("BEFORE");
    finish(r, d);
    EXPECT_EQ(control::message, fails ? "NO FILE DIALOG: INSTALL ZENITY" : "BEFORE");
    EXPECT_TRUE(recordings().empty());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"recording"});
  }
}

// The step callback runs inside the audio render: it only marks the end. The dialog opens
// in the logic step that follows, or, while another dialog is still open, once that one
// has closed.
TEST_F(wavexport_, thesavedialogopensinthelogicstepaftertheend) {
  static platform::scripteddialogs* watched;
  static int ends;
  static std::size_t requestsatend;
  platform::scripteddialogs d;
  watched = &d;
  ends = 0;
  requestsatend = 99;
  makesong({"one bar", 1});
  offlinerender r;
  control::savewavhook = [] {
    ++ends;
    requestsatend = watched->requests().size();
    wavexport::savewav();
  };
  ASSERT_TRUE(d.startopen("Load .vebo File", "", {}));  // still open when the song ends
  wavexport::exportwav();
  while (ends == 0) {
    wavexport::logicstep(d);
    pull(r);
  }
  EXPECT_EQ(requestsatend, 1u) << "only the other dialog";
  EXPECT_EQ(wavexport::state(), phase::capturing) << "the end is seen by the logic step";
  wavexport::logicstep(d);
  EXPECT_EQ(wavexport::state(), phase::asking);
  EXPECT_FALSE(control::nowexporting);
  EXPECT_EQ(d.requests().size(), 1u) << "the other dialog is still open";
  d.answercancel();
  ASSERT_TRUE(d.poll().has_value());  // its owner takes its answer
  d.answerpath(dir / "late.wav");
  wavexport::logicstep(d);
  ASSERT_EQ(d.requests().size(), 2u);
  EXPECT_EQ(d.requests()[1].title, "Export .wav File");
  wavexport::exportwav();  // its dialog is open: ignored
  EXPECT_EQ(wavexport::state(), phase::asking);
  wavexport::logicstep(d);
  EXPECT_EQ(wavexport::state(), phase::idle);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(readfile(dir / "late.wav").value_or("").size(), 44 + 4 * std::size_t(82688));
}

// Play, pause, stop and the song file commands (MIDI ones too) during a capture would halt
// the recording or swap the song under it: they do nothing, and the file is as if nobody had touched them.
TEST_F(wavexport_, transportandfilecommandswaitforthecapture) {
  const songcase song{"2 bars"};
  const std::string untouched = exportedfile(song, "untouched.wav");
  startover();
  makesong(song);
  const std::string other = dir / "other.vebo";
  const std::string othermidi = dir / "other.mid";
  control::bpm = 90;
  ASSERT_TRUE(files::onsavevebo(other).ok);
  ASSERT_TRUE(midicontrol::onsavemidi(othermidi).ok);
  makesong(song);

  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "touched.wav");
  wavexport::exportwav();
  play(r, d, 20);
  const int bar = control::arrange.currentbar, step = control::looptime;
  control::pausemusic();
  control::stopmusic();
  EXPECT_TRUE(control::musicplaying);
  EXPECT_EQ(control::arrange.currentbar, bar);
  EXPECT_EQ(control::looptime, step);
  control::startmusic();
  EXPECT_FALSE(files::invokevebo(other).ok);
  EXPECT_FALSE(files::onloadvebo(other).ok);
  EXPECT_FALSE(midicontrol::onloadmidi(othermidi).ok);
  midicontrol::applyimport(files::filestatus::success("MIDI IMPORTED"));
  EXPECT_EQ(control::bpm, 128) << "the song was not replaced";
  EXPECT_FALSE(files::onsavevebo(dir / "saved.vebo").ok);
  EXPECT_FALSE(midicontrol::onsavemidi(dir / "saved.mid").ok);
  control::newsong();
  EXPECT_EQ(control::numboxes, demosong::channels) << "no new song";
  EXPECT_EQ(control::message, "WAIT UNTIL THE WAV EXPORT ENDS");
  finish(r, d);
  EXPECT_FALSE(std::filesystem::exists(dir / "saved.vebo"));
  EXPECT_FALSE(std::filesystem::exists(dir / "saved.mid"));
  EXPECT_EQ(firstdifference(readfile(dir / "touched.wav").value_or(""), untouched), "same");
  control::startmusic();
  EXPECT_TRUE(control::musicplaying) << "the transport works again";
}

// A second EXPORT .wav while a capture runs starts over with an empty capture (what was
// sounding fades out over the first 128 samples).
TEST_F(wavexport_, asecondexportstartsover) {
  const songcase song{"2 bars"};
  makesong(song);
  offlinerender r;
  platform::scripteddialogs d;
  d.answerpath(dir / "again.wav");
  wavexport::exportwav();
  play(r, d, 50);
  ASSERT_EQ(control::arrange.currentbar, 1);
  runexport(r, d);
  EXPECT_EQ(d.requests().size(), 1u);
  const std::string recorded = readfile(dir / "again.wav").value_or(""), offline = offlinefile(song);
  ASSERT_EQ(recorded.size(), offline.size());
  const std::size_t fade = 44 + 4 * (128 + synth::masterstage::lookahead);
  EXPECT_EQ(firstdifference(recorded.substr(fade), offline.substr(fade)), "same");
}

}  // namespace
