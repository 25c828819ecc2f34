/*
 * Drives SAL::salController end to end and checks what it actually played. Each test gets a fresh
 * controller from SetUp, adds numbered sources, loads generated WAV tones or sox-made Ogg Vorbis
 * files into numbered buffers and plays them. It then calls finish, which destroys the controller
 * so the SoundCapture can return the recording. Assertions read the level of each test frequency
 * over the whole recording, or over its last TAIL seconds, against multiples of HEARD. The load
 * tests also compare the captured warning text exactly, and the last test runs with the sound
 * device disabled.
 */
#include "SAL/salController.h"

#include "support/ErrorCapture.h"
#include "support/SoundCapture.h"
#include "support/TempDir.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using TestSupport::CapturedSound;
using TestSupport::SoundCapture;

// Quiet enough that every tone of a test can sound at once without clipping. Tones of 0.2 s
// hold whole periods of every frequency used, so loops join without a click.
constexpr double AMPLITUDE = 0.15;
// For example, 440 Hz over 0.2 s gives 88 periods and 330 Hz gives 66; 550, 660, 770, 880 and 990
// Hz also come out whole.
constexpr double TONE_SECONDS = 0.2;
// The end of a recording that tests look at, and the time they let pass before it.
constexpr double TAIL = 0.3;
// Waits of SETTLE are longer than TAIL, so the last TAIL seconds begin after anything the test
// stopped, or let end, before that wait.
constexpr double SETTLE = 0.5;
// A tone that sounds is far above this; one that does not is far below.
constexpr double HEARD = 0.02;

class SalControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<SAL::salController>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // controller without checking init themselves.
        ASSERT_TRUE(controller->init());
    }

    // Writes a tone and loads it as the buffer id.
    void loadTone(int bufferId, double frequency, int channels = 1, int bits = 16) {
        // The file is named after the buffer id, so loading the same id again rewrites the same
        // file before load reads it.
        const std::string path = capture.dir().write(
            "tone" + std::to_string(bufferId) + ".wav",
            TestSupport::toneWav(frequency, TONE_SECONDS, channels, bits, 22050, AMPLITUDE));
        ASSERT_TRUE(controller->load(bufferId, path));
    }

    // Polls through TestSupport::waitFor, with a limit of 5.0, until no listed source reports
    // playing, and passes its answer back; an empty list counts as silent at once.
    bool waitUntilSilent(const std::vector<int>& sources) {
        return TestSupport::waitFor(
            [&] {
                for (int source : sources) {
                    if (controller->isPlaying(source)) {
                        return false;
                    }
                }
                return true;
            },
            5.0);
    }

    // Closes the device, which completes the recording.
    CapturedSound finish() {
        // After this, controller is null, so finish has to be the last step that touches it.
        controller.reset();
        return capture.read();
    }

    // Declared before controller, so members are destroyed controller first and the device closes
    // before the capture goes, even when a test never calls finish.
    SoundCapture capture;
    std::unique_ptr<SAL::salController> controller;
};

TEST_F(SalControllerTest, PlaysWavFilesOfEveryFormat) {
    struct Case {
        int channels, bits;
        double frequency;
    };
    const std::vector<Case> cases = {{1, 8, 330.0}, {1, 16, 440.0}, {2, 8, 550.0}, {2, 16, 770.0}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        ASSERT_TRUE(controller->addSource(id, false));
        loadTone(id, cases[i].frequency, cases[i].channels, cases[i].bits);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        // Arguments are source, buffer, gain and pitch, the last two in percent; all four sources
        // start before any is waited on, so the tones overlap.
        controller->play(id, id, 100, 100);
        EXPECT_TRUE(controller->isPlaying(id));
    }
    EXPECT_TRUE(waitUntilSilent({1, 2, 3, 4}));
    TestSupport::sleepSeconds(0.1);

    const CapturedSound sound = finish();
    for (const Case& c : cases) {
        // Whole-recording levels use a quarter of HEARD as the bar, as the tones fill only part of
        // the recording.
        EXPECT_GT(sound.level(c.frequency), HEARD / 4) << c.frequency << " Hz";
    }
    // No case uses 660 Hz, so its level shows that nothing besides the four tones was mixed in.
    EXPECT_LT(sound.level(660.0), HEARD / 40);
}

TEST_F(SalControllerTest, PlaysOggVorbisFiles) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    const std::string mono = capture.dir().file("mono.ogg");
    const std::string stereo = capture.dir().file("stereo.ogg");
    ASSERT_EQ(
        TestSupport::runCommand("sox -n -r 22050 -c 1 " + mono + " synth 0.2 sine 660 vol 0.15"),
        0);
    // The two sine arguments give both channels the same 990 Hz tone, at a different rate from the
    // mono file.
    ASSERT_EQ(TestSupport::runCommand("sox -n -r 44100 -c 2 " + stereo +
                                      " synth 0.2 sine 990 sine 990 vol 0.15"),
              0);
    ASSERT_TRUE(controller->addSource(1, false));
    ASSERT_TRUE(controller->addSource(2, false));
    ASSERT_TRUE(controller->load(1, mono));
    ASSERT_TRUE(controller->load(2, stereo));
    controller->play(1, 1, 100, 100);
    controller->play(2, 2, 100, 100);
    EXPECT_TRUE(waitUntilSilent({1, 2}));
    TestSupport::sleepSeconds(0.1);

    const CapturedSound sound = finish();
    EXPECT_GT(sound.level(660.0), HEARD / 4);
    EXPECT_GT(sound.level(990.0), HEARD / 4);
    EXPECT_LT(sound.level(440.0), HEARD / 40);
}

TEST_F(SalControllerTest, LoopingSourcePlaysOnPastTheEndOfItsSound) {
    ASSERT_TRUE(controller->addSource(1, true));
    ASSERT_TRUE(controller->addSource(2, false));
    // A second load under the same id replaces the first sound.
    loadTone(1, 330.0);
    loadTone(1, 440.0);
    loadTone(2, 660.0);
    controller->play(1, 1, 100, 100);
    controller->play(2, 2, 100, 100);
    // 0.2 s of tone plus 0.5 s: source 2 ends at about 0.2 s, while the measured last 0.3 s starts
    // at about 0.4 s.
    TestSupport::sleepSeconds(TONE_SECONDS + SETTLE);
    EXPECT_TRUE(controller->isPlaying(1));
    EXPECT_FALSE(controller->isPlaying(2));

    const CapturedSound sound = finish();
    // Only the looping source can still sound in the tail; 660 Hz is heard overall but not at the
    // end, and 330 Hz never sounds because the second load replaced it.
    EXPECT_GT(sound.tailLevel(440.0, TAIL), HEARD);
    EXPECT_GT(sound.level(660.0), HEARD / 4);
    EXPECT_LT(sound.tailLevel(660.0, TAIL), HEARD / 40);
    EXPECT_LT(sound.level(330.0), HEARD / 40);
}

// The OpenAL buffers that sources of the current context hold. Sources are numbered from 1
// upwards, so a short scan finds them all.
std::set<ALint> heldBuffers() {
    std::set<ALint> held;
    for (ALuint name = 1; name < 256; ++name) {
        ALint buffer = 0;
        // The comma operator runs alGetSourcei first and then tests the buffer it wrote; only
        // names that are sources are queried, and a source with no buffer reports 0 and is
        // skipped.
        if (alIsSource(name) && (alGetSourcei(name, AL_BUFFER, &buffer), buffer != 0)) {
            held.insert(buffer);
        }
    }
    return held;
}

TEST_F(SalControllerTest, ReloadingASoundThatSourcesHoldFreesTheOldBuffer) {
    ASSERT_TRUE(controller->addSource(1, true));
    ASSERT_TRUE(controller->addSource(2, false));
    loadTone(1, 330.0);
    // Source 2 has played the sound to its end; a stopped source still holds its buffer.
    controller->play(2, 1, 100, 100);
    ASSERT_TRUE(waitUntilSilent({2}));
    // Source 1 now loops the same buffer, so the set holds one buffer name shared by both sources.
    controller->play(1, 1, 100, 100);
    const std::set<ALint> before = heldBuffers();
    ASSERT_EQ(before.size(), 1u);
    const auto old = static_cast<ALuint>(*before.begin());

    // Buffer 1 is reloaded while source 1 plays it and source 2 holds it, so the old OpenAL buffer
    // must be deleted, both sources left bufferless and source 1 stopped.
    loadTone(1, 440.0);
    EXPECT_FALSE(alIsBuffer(old));
    EXPECT_TRUE(heldBuffers().empty());
    EXPECT_FALSE(controller->isPlaying(1));

    controller->play(1, 1, 100, 100);
    EXPECT_TRUE(controller->isPlaying(1));
    TestSupport::sleepSeconds(SETTLE);
    const CapturedSound sound = finish();
    EXPECT_GT(sound.tailLevel(440.0, TAIL), HEARD);
    EXPECT_LT(sound.tailLevel(330.0, TAIL), HEARD / 40);
}

TEST_F(SalControllerTest, StoppedSourceIsSilentAfterwards) {
    ASSERT_TRUE(controller->addSource(1, true));
    loadTone(1, 440.0);
    controller->play(1, 1, 100, 100);
    TestSupport::sleepSeconds(TAIL);
    controller->stop(1);
    EXPECT_FALSE(controller->isPlaying(1));
    TestSupport::sleepSeconds(SETTLE);

    const CapturedSound sound = finish();
    // Measured from the start up to the final SETTLE wait, the span in which the tone played
    // before stop.
    EXPECT_GT(sound.level(440.0, 0.0, sound.seconds() - SETTLE), HEARD / 4);
    EXPECT_LT(sound.tailLevel(440.0, TAIL), HEARD / 40);
}

TEST_F(SalControllerTest, PauseHoldsAndResumeContinues) {
    ASSERT_TRUE(controller->addSource(1, true));
    loadTone(1, 440.0);
    controller->play(1, 1, 100, 100);
    controller->pause(1);
    EXPECT_FALSE(controller->isPlaying(1));
    TestSupport::sleepSeconds(0.1);
    controller->resume(1);
    EXPECT_TRUE(controller->isPlaying(1));
    TestSupport::sleepSeconds(SETTLE);

    const CapturedSound sound = finish();
    EXPECT_GT(sound.tailLevel(440.0, TAIL), HEARD);
}

// Gain and pitch are percentages: the recording shows the levels and the shifted tone.
TEST_F(SalControllerTest, GainPitchAndVolumeAreInPercent) {
    for (int id = 1; id <= 4; ++id) {
        ASSERT_TRUE(controller->addSource(id, true));
    }
    loadTone(1, 440.0);
    loadTone(2, 660.0);
    loadTone(3, 550.0);
    controller->play(1, 1, 100, 100);
    controller->play(2, 2, 50, 100);
    // Source 3 plays the 440 Hz buffer at pitch 200, which moves it to 880 Hz at full level;
    // sources may share a buffer.
    controller->play(3, 1, 100, 200);
    controller->play(4, 3, 100, 100);
    // Volume set after play takes source 4's 550 Hz tone to a quarter of the full level.
    controller->setVolume(4, 25);
    TestSupport::sleepSeconds(SETTLE + TAIL);

    const CapturedSound sound = finish();
    // Source 1, at gain and pitch 100, is the reference; each other tone is compared as a ratio to
    // it.
    const double full = sound.tailLevel(440.0, TAIL);
    ASSERT_GT(full, HEARD);
    EXPECT_NEAR(sound.tailLevel(660.0, TAIL) / full, 0.5, 0.08);
    EXPECT_NEAR(sound.tailLevel(880.0, TAIL) / full, 1.0, 0.15);
    EXPECT_NEAR(sound.tailLevel(550.0, TAIL) / full, 0.25, 0.05);
}

TEST_F(SalControllerTest, CallsWithUnknownIdsChangeNothing) {
    ASSERT_TRUE(controller->addSource(1, true));
    loadTone(1, 440.0);
    EXPECT_FALSE(controller->isPlaying(1)); // never played
    EXPECT_FALSE(controller->isPlaying(7)); // no such source
    controller->play(1, 9, 100, 100);
    EXPECT_FALSE(controller->isPlaying(1));
    controller->play(1, 1, 100, 100);
    // While source 1 plays, an unknown buffer or source id must neither stop it nor start
    // anything.
    controller->play(1, 9, 100, 100);
    controller->play(7, 1, 100, 100);
    for (int unknown : {0, 7, -1}) {
        controller->stop(unknown);
        controller->pause(unknown);
        controller->resume(unknown);
        controller->setVolume(unknown, 0);
    }
    EXPECT_TRUE(controller->isPlaying(1));
    TestSupport::sleepSeconds(SETTLE);

    const CapturedSound sound = finish();
    EXPECT_GT(sound.tailLevel(440.0, TAIL), HEARD);
}

TEST_F(SalControllerTest, LoadPicksTheReaderByTheExactEndingAndWarnsOfWhatFails) {
    const std::string wav = TestSupport::toneWav(440.0, 0.05);
    const TestSupport::TempDir& dir = capture.dir();
    // ErrorCapture collects the error stream from here on; expected is built in call order, so
    // both order and wording are checked at the end.
    const TestSupport::ErrorCapture errors;
    std::string expected;
    const auto warned = [&expected](const std::string& file, const std::string& why) {
        expected += "WARNING: Can't load sound " + file + ": " + why + "\n";
    };
    EXPECT_TRUE(controller->load(1, dir.write("tone.wav", wav)));
    for (const char* name : {"tone.WAV", "tone.Wav", "wav", "tone.wav.bak"}) {
        EXPECT_FALSE(controller->load(2, dir.write(name, wav))) << name;
        warned(dir.file(name), "the name ends neither in \".wav\" nor in \".ogg\" (lower case)");
    }
    // WAV bytes under an .ogg name go to the Ogg reader, which rejects them, so the reader is
    // chosen by name, not by content.
    EXPECT_FALSE(controller->load(2, dir.write("wave.ogg", wav)));
    warned(dir.file("wave.ogg"), "it is not an Ogg Vorbis stream");
    EXPECT_FALSE(controller->load(2, dir.file("missing.wav")));
    warned(dir.file("missing.wav"), "no such file");
    EXPECT_FALSE(controller->load(2, dir.write("broken.wav", wav.substr(0, 20))));
    warned(dir.file("broken.wav"), "the file ends inside the format chunk");
    EXPECT_FALSE(controller->load(2, ""));
    warned("", "no file is named");
    // Asked again for the same file, it is not reported again.
    EXPECT_FALSE(controller->load(3, dir.file("missing.wav")));
    if (TestSupport::haveSox()) {
        const std::string ogg = dir.file("tone.ogg");
        ASSERT_EQ(TestSupport::runCommand("sox -n -r 22050 -c 1 " + ogg + " synth 0.05 sine 440"),
                  0);
        EXPECT_TRUE(controller->load(2, ogg));
        ASSERT_EQ(TestSupport::runCommand("cp " + ogg + " " + dir.file("tone.OGG")), 0);
        EXPECT_FALSE(controller->load(3, dir.file("tone.OGG")));
        warned(dir.file("tone.OGG"),
               "the name ends neither in \".wav\" nor in \".ogg\" (lower case)");
    }
    EXPECT_EQ(errors.text(), expected);
}

// What comes before the cut plays; the cut is reported.
TEST_F(SalControllerTest, AnOggStreamCutShortLoadsWithAWarning) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    const TestSupport::TempDir& dir = capture.dir();
    const std::string whole = dir.file("noise.ogg");
    ASSERT_EQ(TestSupport::runCommand("sox -n -r 44100 -c 2 " + whole + " synth 1 whitenoise"), 0);
    const std::string bytes = TestSupport::readFile(whole);
    // Keeps only the first two thirds of the bytes, so the stream lacks its end.
    const std::string cut = dir.write("cut.ogg", bytes.substr(0, bytes.size() * 2 / 3));
    const TestSupport::ErrorCapture errors;
    EXPECT_TRUE(controller->load(1, cut));
    // rfind from position 0 matches only at the start, so this checks that the text begins with
    // the warning and leaves open where the cut falls.
    EXPECT_EQ(errors.text().rfind("WARNING: Sound " + cut +
                                      " plays only in part: the stream stops short of its end "
                                      "mark (the file is cut short after ",
                                  0),
              0u)
        << errors.text();
}

TEST(SalController, WithoutADeviceInitFailsAndNothingHappens) {
    const TestSupport::TempDir dir;
    TestSupport::disableSoundDevice(dir);
    SAL::salController controller;
    EXPECT_FALSE(controller.init());
    // A second init fails as well, so a failed start does not turn into success on retry.
    EXPECT_FALSE(controller.init());
    // After the failed init, adding and loading report failure, the other calls change nothing,
    // and shutdown can still be called.
    EXPECT_FALSE(controller.addSource(1, false));
    EXPECT_FALSE(controller.load(1, dir.write("tone.wav", TestSupport::toneWav(440.0, 0.05))));
    controller.play(1, 1, 100, 100);
    controller.stop(1);
    controller.setVolume(1, 50);
    EXPECT_FALSE(controller.isPlaying(1));
    controller.shutdown();
}

} // namespace
