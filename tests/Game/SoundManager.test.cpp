/*
 * Tests the sound manager. It reads a sound configuration of sources, a sound folder, sound files
 * and game effects, and registers the sources and loads the files through a sound controller. It
 * then plays the effects named by sound events and the music named by music events from the shared
 * event bus. Most tests use a fake controller that logs each call, so the expected logs show the
 * order and arguments of controller calls; the last three use the real controller with a captured
 * or disabled device. They cover numbering in configuration order, warnings for bad entries,
 * loading failures that leave the game silent, priorities between effects on one source, stop
 * requests, and how switching effects off and on treats music.
 */
#include "Game/SoundManager.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Sound.h"
#include "SAL/salController.h"
#include "Sound/I_SoundController.h"
#include "Util/ConversionError.h"
#include "support/ErrorCapture.h"
#include "support/SoundCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using TestSupport::TempDir;

// Records the calls that change something; a source plays from play() until stop().
class FakeController : public Sound::I_SoundController {
public:
    // Logs the call and returns initResult, which a test sets to false to get a controller that
    // cannot start.
    bool init() override {
        log.push_back("init");
        return initResult;
    }
    bool addSource(int id, bool looping) override {
        log.push_back("addSource " + std::to_string(id) + (looping ? " loops" : ""));
        // Refuses only the source numbered refusedSource; the default of 0 refuses none, because
        // the manager numbers sources from 1.
        return id != refusedSource;
    }
    bool load(int id, const std::string& fileName) override {
        log.push_back("load " + std::to_string(id) + " " + fileName);
        // Refuses only the file named refusedFile, compared with the full path the manager builds
        // from SOUND_DIR.
        return fileName != refusedFile;
    }
    void play(int source, int buffer, int gain, int pitch) override {
        log.push_back("play " + std::to_string(source) + " " + std::to_string(buffer) + " " +
                      std::to_string(gain) + " " + std::to_string(pitch));
        // playing stands for the device's state: a source counts as playing from play until stop.
        // Tests clear or fill the set to make a sound end or continue.
        playing.insert(source);
    }
    void pause(int source) override { log.push_back("pause " + std::to_string(source)); }
    void resume(int source) override { log.push_back("resume " + std::to_string(source)); }
    void stop(int source) override {
        log.push_back("stop " + std::to_string(source));
        playing.erase(source);
    }
    bool isPlaying(int source) override { return playing.count(source) != 0; }
    void setVolume(int source, int gain) override {
        log.push_back("setVolume " + std::to_string(source) + " " + std::to_string(gain));
    }
    void shutdown() override {}

    Log log;
    std::set<int> playing;
    bool initResult = true;
    int refusedSource = 0;
    std::string refusedFile;
};

// Sources: fx 1, voice 2, music 3. Buffers: shot 1, boom 2, hit 3, tune 4, march 5.
const std::string SOUNDS = R"(SOUND_SOURCES == fx, voice, music:LOOPS
SOUND_DIR == snd/
SOUND_FILES == shot:shot.wav, boom:boom.wav, hit:hit.wav, tune:tune.ogg, march:march.ogg
GAME_EFFECTS == "SFX: shot, shot, fx, 80, 100, 2, 0
    SFX: hit, hit, fx, 100, 100, 1, 0
    SFX: boom, boom, fx, 100, 90, 2, -1
    SFX: duck, hit, fx, 100, 100, 3, 30
    SFX: talk, hit, voice, 100, 100, 0, 0
    SFX: tune, tune, music, 60, 100, 0, 0
    SFX: march, march, music, 70, 100, 0, 0"
)";

// Raises a sound event for the effect name. A play of false asks for a stop, and a gain or pitch
// of 0 keeps the configured value.
void sound(const std::string& name, bool play, int gain = 0, int pitch = 0) {
    EVT::Event_Sound event(EVT::ET_SOUND, name, play, gain, pitch);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

// Raises a music event naming the effect to play as music.
void music(const std::string& name) {
    EVT::EventWithString event(EVT::ET_MUSIC, name);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

// A manager over a fake controller with the sounds above, effects on, log cleared.
struct Rig {
    // Built with effects on and the log cleared, so each test sees only the controller calls its
    // own events cause.
    explicit Rig(const std::string& sounds = SOUNDS) {
        manager = std::make_unique<Game::SoundManager>(&fake, dir.write("sounds.cfg", sounds));
        manager->setEffects(true);
        fake.log.clear();
    }

    TempDir dir;
    FakeController fake;
    // Declared last, so the manager is destroyed before the fake controller and the folder it
    // uses.
    std::unique_ptr<Game::SoundManager> manager;
};

TEST(SoundManager, LoadingNumbersSourcesAndFilesInOrder) {
    const TempDir dir;
    FakeController fake;
    const TestSupport::ErrorCapture errors;
    const std::string file =
        dir.write("sounds.cfg", "SOUND_SOURCES == fx, voice :LOOPS, fx\n"
                                "SOUND_DIR == snd/\n"
                                "SOUND_FILES == shot: shot.wav, broken, a:b:c, boom:b.ogg,"
                                " shot:other.wav\n");
    const Game::SoundManager manager(&fake, file);
    // A source name given twice gets its first number again (fx is 1 both times), and spaces
    // around names and around :LOOPS are dropped. Files take numbers only when valid, so broken
    // and a:b:c take none and boom is 2. A repeated sound name reloads its first number, 1, with
    // the new file.
    EXPECT_EQ(fake.log, (Log{"init", "addSource 1", "addSource 2 loops", "addSource 1",
                             "load 1 snd/shot.wav", "load 2 snd/b.ogg", "load 1 snd/other.wav"}));
    EXPECT_EQ(errors.text(), "WARNING: Sound configuration " + file +
                                 ": SOUND_FILES entry \"broken\" is not name:file; it is left "
                                 "out\nWARNING: Sound configuration " +
                                 file +
                                 ": SOUND_FILES entry \"a:b:c\" is not name:file; it is left "
                                 "out\n");
}

TEST(SoundManager, LoadingStopsAtTheFirstRefusalAndLeavesEventsAlone) {
    struct Case {
        const char* what;
        int refusedSource;
        std::string refusedFile;
        Log log;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"source refused",
         2,
         "",
         {"init", "addSource 1", "addSource 2"},
         "the sound device refuses source voice"},
        {"file refused",
         0,
         "snd/boom.wav",
         {"init", "addSource 1", "addSource 2", "addSource 3 loops", "load 1 snd/shot.wav",
          "load 2 snd/boom.wav"},
         "sound boom (snd/boom.wav) does not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        FakeController fake;
        fake.refusedSource = c.refusedSource;
        fake.refusedFile = c.refusedFile;
        const std::string file = dir.write("sounds.cfg", SOUNDS);
        const TestSupport::ErrorCapture errors;
        Game::SoundManager manager(&fake, file);
        // Loading stops at the refused call: nothing follows addSource 2 in the first case, and
        // nothing follows the boom file in the second.
        EXPECT_EQ(fake.log, c.log);
        manager.setEffects(true);
        fake.log.clear();
        sound("shot", true);
        music("tune");
        // With loading failed, neither the sound event nor the music event leads to a controller
        // call.
        EXPECT_TRUE(fake.log.empty());
        // A second load of the same file fails the same way; its warning lacks the "game runs
        // without sound" ending, as the expected text shows.
        EXPECT_FALSE(manager.loadSounds(file));
        // Only the manager that was built on it runs without sound.
        EXPECT_EQ(errors.text(), "WARNING: Can't load sound configuration " + file + ": " +
                                     c.problem + "; the game runs without sound\n" +
                                     "WARNING: Can't load sound configuration " + file + ": " +
                                     c.problem + "\n");
    }
    FakeController fake;
    const TestSupport::ErrorCapture errors;
    // An empty file name makes no source or load call, so the log keeps only init.
    Game::SoundManager manager(&fake, "");
    EXPECT_EQ(fake.log, Log{"init"});
    EXPECT_FALSE(manager.loadSounds(""));
    EXPECT_FALSE(manager.loadSounds("no/such/sounds.cfg"));
    const TempDir dir;
    // An unclosed quote is reported by its key, and nothing reaches the controller.
    EXPECT_FALSE(manager.loadSounds(dir.write("open.cfg", "SOUND_SOURCES == \"fx\n")));
    EXPECT_EQ(fake.log, Log{"init"});
    EXPECT_EQ(errors.text(),
              "WARNING: Can't load the sound configuration: no file is named; the game runs "
              "without sound\n"
              "WARNING: Can't load the sound configuration: no file is named\n"
              "WARNING: Can't load sound configuration no/such/sounds.cfg: no such file\n"
              "WARNING: Can't load sound configuration " +
                  dir.file("open.cfg") + ": the quoted value of SOUND_SOURCES is not closed\n");
}

TEST(SoundManager, MalformedEffectEntriesAreSkippedWithAWarning) {
    const TestSupport::ErrorCapture errors;
    Rig rig(R"(SOUND_SOURCES == fx
SOUND_FILES == shot:shot.wav
GAME_EFFECTS == "SFX: six, shot, fx, 100, 100, 1 SFX: nosource, shot, voice, 100, 100, 1, 0
    SFX:
    SFX: first, shot, fx, 50, 100, 1, 0 SFX: first, shot, fx, 90, 100, 1, 0
    SFX: nosound, bang, fx, 100, 100, 1, 0 SFX: eight, shot, fx, 100, 100, 1, 0, 0"
)");
    for (const char* name : {"six", "nosource", "eight", "unknown"}) {
        sound(name, true);
        sound(name, false);
    }
    // An effect without a sound file is defined but cannot start.
    sound("nosound", true);
    // Entries that were left out have no effect on any event, and the effect without a sound file
    // starts nothing either.
    EXPECT_TRUE(rig.fake.log.empty());
    sound("first", true);
    // The first definition's gain of 50 is used, not the second one's 90.
    EXPECT_EQ(rig.fake.log, Log{"play 1 1 50 100"});
    const std::string prefix = "WARNING: Sound configuration " + rig.dir.file("sounds.cfg") + ": ";
    // The empty "SFX:" entry leaves no warning; every other bad entry gives one, in file order.
    EXPECT_EQ(errors.text(),
              prefix +
                  "GAME_EFFECTS entry \"six, shot, fx, 100, 100, 1\" has 6 fields, needs 7; "
                  "it is left out\n" +
                  prefix + "effect nosource names unknown source \"voice\"; it is left out\n" +
                  prefix + "effect first is defined again; the first definition is kept\n" +
                  prefix + "effect nosound names unknown sound \"bang\"; it stays silent\n" +
                  prefix +
                  "GAME_EFFECTS entry \"eight, shot, fx, 100, 100, 1, 0, 0\" has 8 fields, "
                  "needs 7; it is left out\n");
}

TEST(SoundManager, ANumberThatIsNoNumberIsAConversionErrorNamingTheFileAndEffect) {
    const TempDir dir;
    FakeController fake;
    const std::string file =
        dir.write("sounds.cfg", "SOUND_SOURCES == fx\nSOUND_FILES == shot:shot.wav\n"
                                "GAME_EFFECTS == SFX: shot, shot, fx, loud, 100, 1, 0\n");
    try {
        // A gain that is not a number makes construction throw, and the message names the value,
        // the file and the effect being read.
        Game::SoundManager manager(&fake, file);
        FAIL() << "no exception";
    } catch (const Util::ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "Cant convert String to Num:loud (" + file +
                                                 ", effect shot: reading GAME_EFFECTS)");
    }
}

// The second effect is raised on the first's source, while the first still plays or after
// it ended.
TEST(SoundManager, EffectsOnOneSourceGiveWayByPriority) {
    struct Case {
        const char* first;
        const char* second;
        bool firstStillPlays;
        Log log;
    };
    // In SOUNDS the priorities are shot 2, hit 1, boom 2, duck 3 and talk 0. A weaker effect does
    // not start over a stronger one that still plays, while an equal or stronger one does, and
    // once a sound has ended any effect starts. In these cases boom, whose last field is -1, stops
    // the playing sound first, and duck, whose last field is 30, first sets the source's volume to
    // 30. Talk plays on the voice source, 2, apart from fx.
    const std::vector<Case> cases = {
        {"shot", "hit", true, {}},
        {"shot", "hit", false, {"play 1 3 100 100"}},
        {"shot", "shot", true, {"play 1 1 80 100"}},
        {"hit", "shot", true, {"play 1 1 80 100"}},
        {"shot", "boom", true, {"stop 1", "play 1 2 100 90"}},
        {"shot", "boom", false, {"play 1 2 100 90"}},
        {"shot", "duck", true, {"setVolume 1 30", "play 1 3 100 100"}},
        {"duck", "boom", true, {}},
        {"shot", "talk", true, {"play 2 3 100 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second +
                     (c.firstStillPlays ? " (playing)" : " (ended)"));
        Rig rig;
        sound(c.first, true);
        if (!c.firstStillPlays) {
            // Emptying the fake's playing set makes the first effect count as ended.
            rig.fake.playing.clear();
        }
        rig.fake.log.clear();
        sound(c.second, true);
        EXPECT_EQ(rig.fake.log, c.log);
    }
}

TEST(SoundManager, EventGainAndPitchReplaceTheConfiguredOnesUnlessZero) {
    struct Case {
        int gain, pitch;
        const char* played;
    };
    for (const Case& c : {Case{0, 0, "play 1 1 80 100"}, Case{50, 0, "play 1 1 50 100"},
                          Case{0, 150, "play 1 1 80 150"}, Case{50, 150, "play 1 1 50 150"}}) {
        Rig rig;
        sound("shot", true, c.gain, c.pitch);
        // Shot's configured gain is 80 and its pitch 100; each nonzero event value replaces only
        // its own field.
        EXPECT_EQ(rig.fake.log, Log{c.played});
    }
}

TEST(SoundManager, StopRequests) {
    Rig rig;
    sound("talk", false);
    sound("unknown", false);
    // A stop goes to the named effect's source, which is 2 for talk; an unknown name causes no
    // call.
    EXPECT_EQ(rig.fake.log, Log{"stop 2"});

    // "ALL" reaches every source an effect names, the music's too.
    rig.fake.log.clear();
    rig.manager->setMusic("tune");
    sound("shot", true);
    sound("talk", true);
    sound("ALL", false);
    EXPECT_TRUE(rig.fake.playing.empty());
    // The first three entries are the plays of tune, shot and talk. The stops follow in no fixed
    // order, so they are compared as a set.
    EXPECT_EQ(std::set<std::string>(rig.fake.log.begin() + 3, rig.fake.log.end()),
              (std::set<std::string>{"stop 1", "stop 2", "stop 3"}));

    // A stop forgets the priority, so a weaker effect may start on the source again.
    sound("duck", true);
    sound("duck", false);
    // Marking source 1 as playing again means only the forgotten priority lets hit start here.
    rig.fake.playing.insert(1);
    rig.fake.log.clear();
    sound("hit", true);
    EXPECT_EQ(rig.fake.log, Log{"play 1 3 100 100"});
}

TEST(SoundManager, DisabledEffectsIgnoreSoundEventsButNotMusic) {
    Rig rig;
    sound("shot", true);
    rig.manager->setMusic("tune");
    rig.fake.log.clear();
    rig.manager->setEffects(false);
    EXPECT_TRUE(rig.fake.playing.empty());
    // Switching effects off stops all three sources, the music's included, in no fixed order.
    EXPECT_EQ(std::set<std::string>(rig.fake.log.begin(), rig.fake.log.end()),
              (std::set<std::string>{"stop 1", "stop 2", "stop 3"}));

    rig.fake.log.clear();
    rig.fake.playing.insert(1);
    sound("shot", true);
    sound("shot", false);
    sound("ALL", false);
    // With effects off, plays, stops and ALL make no controller call, even though source 1 counts
    // as playing.
    EXPECT_TRUE(rig.fake.log.empty());
    music("march");
    // Music events still act while effects are off: the old music's source is stopped, and march
    // starts with its own gain of 70.
    EXPECT_EQ(rig.fake.log, (Log{"stop 3", "play 3 5 70 100"}));
}

// Switching effects off stops the music with them; switching them on again brings back the
// music that should be playing, and only that.
TEST(SoundManager, SwitchingEffectsBackOnResumesTheMusic) {
    struct Case {
        const char* what;
        const char* music; // set while effects are on; empty for none
        bool turnOff;
        const char* musicWhileOff; // set while effects are off; null for no change
        Log log;                   // calls made by switching effects on
    };
    const std::vector<Case> cases = {
        {"off and on", "tune", true, nullptr, {"play 3 4 60 100"}},
        {"music changed while off", "tune", true, "march", {}},
        {"music stopped while off", "tune", true, "", {}},
        {"no music", "", true, nullptr, {}},
        {"on while on", "tune", false, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.manager->setMusic(c.music);
        if (c.turnOff) {
            rig.manager->setEffects(false);
        }
        if (c.musicWhileOff) {
            rig.manager->setMusic(c.musicWhileOff);
        }
        rig.fake.log.clear();
        rig.manager->setEffects(true);
        // Only the first case restarts the music, because there the current name is unchanged
        // since effects went off, and the music was still playing then.
        EXPECT_EQ(rig.fake.log, c.log);
    }
    // A piece that ended while effects were on is not started by them coming on again.
    Rig rig;
    rig.manager->setMusic("tune");
    // Emptying playing makes tune count as ended before effects are switched on again.
    rig.fake.playing.clear();
    rig.fake.log.clear();
    rig.manager->setEffects(true);
    EXPECT_TRUE(rig.fake.log.empty());
}

TEST(SoundManager, MusicChangesOnlyWithTheName) {
    Rig rig;
    rig.manager->setMusic("tune");
    music("tune");
    // The music event naming the current music adds nothing to the log, so only setMusic's play
    // appears.
    EXPECT_EQ(rig.fake.log, Log{"play 3 4 60 100"});

    rig.fake.log.clear();
    music("march");
    EXPECT_EQ(rig.fake.log, (Log{"stop 3", "play 3 5 70 100"}));

    // A name without an effect only stops the old music; the old name then starts again.
    rig.fake.log.clear();
    rig.manager->setMusic("silence");
    rig.manager->setMusic("march");
    EXPECT_EQ(rig.fake.log, (Log{"stop 3", "play 3 5 70 100"}));
}

TEST(SoundManager, WithoutAWorkingControllerItStaysSilentAndUnsubscribed) {
    const TempDir dir;
    const std::string file = dir.write("sounds.cfg", SOUNDS);
    FakeController failing;
    failing.initResult = false;
    Game::SoundManager withFailing(&failing, file);
    Game::SoundManager withNone(nullptr, file);
    for (Game::SoundManager* manager : {&withFailing, &withNone}) {
        manager->setEffects(true);
        manager->setMusic("tune");
        // Loading reports success here, yet neither manager makes a controller call after the
        // failed init.
        EXPECT_TRUE(manager->loadSounds(file));
        manager->setEffects(false);
    }
    sound("shot", true);
    music("march");
    // These bus events reach neither manager's controller; the failing one has logged only init.
    EXPECT_EQ(failing.log, Log{"init"});
}

TEST(SoundManager, ADestroyedManagerGetsNoMoreEvents) {
    Rig rig;
    // Destroying the manager removes it from the bus, so later events reach no controller.
    rig.manager.reset();
    rig.fake.log.clear();
    sound("shot", true);
    music("tune");
    EXPECT_TRUE(rig.fake.log.empty());
}

// A sound configuration with the one source "fx" and the sound files in the folder.
std::string oneSourceSounds(const TempDir& dir, const std::string& files,
                            const std::string& effects) {
    // SOUND_DIR is the folder's path with a trailing slash, so the file names resolve inside that
    // folder.
    return dir.write("sounds.cfg", "SOUND_SOURCES == fx\nSOUND_DIR == " + dir.path() +
                                       "/\nSOUND_FILES == " + files +
                                       "\nGAME_EFFECTS == " + effects + "\n");
}

// Through the real controller: the recording holds the strong effect alone until it ended,
// then the weak one.
TEST(SoundManager, WeakerEffectIsNotHeardWhileAStrongerOnePlays) {
    TestSupport::SoundCapture capture;
    const TempDir& dir = capture.dir();
    dir.write("strong.wav", TestSupport::toneWav(440.0, 0.6, 1, 16, 22050, 0.3));
    dir.write("weak.wav", TestSupport::toneWav(880.0, 0.2, 1, 16, 22050, 0.3));
    const std::string sounds = oneSourceSounds(
        dir, "strong:strong.wav, weak:weak.wav",
        "SFX: strong, strong, fx, 100, 100, 5, 0 SFX: weak, weak, fx, 100, 100, 1, 0");
    auto controller = std::make_unique<SAL::salController>();
    auto manager = std::make_unique<Game::SoundManager>(controller.get(), sounds);
    manager->setEffects(true);
    sound("strong", true);
    // Weak is raised twice while strong plays, once straight away and once 0.3 s later, and source
    // 1 still plays after both.
    sound("weak", true);
    TestSupport::sleepSeconds(0.3);
    sound("weak", true);
    ASSERT_TRUE(controller->isPlaying(1));
    // Waits up to 5 s for the source to fall silent before the weak effect is raised alone.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !controller->isPlaying(1); }, 5.0));

    const auto weakStart = std::chrono::steady_clock::now();
    sound("weak", true);
    EXPECT_TRUE(controller->isPlaying(1));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !controller->isPlaying(1); }, 5.0));
    TestSupport::sleepSeconds(0.1);
    manager.reset();
    // weakAge is taken once the last sound has ended and the manager is gone. The split counts it
    // back from the recording's end with a 0.1 s margin, so a 1.5 s recording with a weakAge of
    // 0.45 splits at 0.95 s.
    const double weakAge =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - weakStart).count();
    controller.reset();

    const TestSupport::CapturedSound recording = capture.read();
    // Everything up to shortly before the last start, and the rest.
    const double split = recording.seconds() - weakAge - 0.1;
    // Before the split, the strong file's 440 tone has a level above 0.05 and the weak file's 880
    // tone stays under 0.001; after the split, the 880 tone is above 0.02.
    EXPECT_GT(recording.level(440.0, 0.0, split), 0.05);
    EXPECT_LT(recording.level(880.0, 0.0, split), 0.001);
    EXPECT_GT(recording.level(880.0, split), 0.02);
}

TEST(SoundManager, WithoutASoundDeviceTheGameRunsOnSilently) {
    const TempDir dir;
    // With no device, the controller cannot start, so the effect and the music do nothing and the
    // test runs on without error.
    TestSupport::disableSoundDevice(dir);
    dir.write("shot.wav", TestSupport::toneWav(440.0, 0.1));
    SAL::salController controller;
    Game::SoundManager manager(
        &controller, oneSourceSounds(dir, "shot:shot.wav", "SFX: shot, shot, fx, 100, 100, 1, 0"));
    manager.setEffects(true);
    sound("shot", true);
    manager.setMusic("shot");
    EXPECT_FALSE(controller.isPlaying(1));
    EXPECT_FALSE(controller.init());
}

// Through the real controller: the file that does not load is named with its reason, and the
// configuration with what that means; then every sound event is left alone.
TEST(SoundManager, AMissingSoundFileIsReportedAndTheGameRunsSilent) {
    TestSupport::SoundCapture capture;
    const TempDir& dir = capture.dir();
    dir.write("shot.wav", TestSupport::toneWav(440.0, 0.2));
    const std::string sounds =
        oneSourceSounds(dir, "shot:shot.wav, boom:boom.wav", "SFX: shot, shot, fx, 100, 100, 1, 0");
    SAL::salController controller;
    const TestSupport::ErrorCapture errors;
    Game::SoundManager manager(&controller, sounds);
    manager.setEffects(true);
    sound("shot", true);
    // Loading stopped at the missing boom.wav, so even shot, whose file exists, does not play.
    EXPECT_FALSE(controller.isPlaying(1));
    const std::string boom = dir.path() + "/boom.wav";
    // The first warning names the missing file and its reason. The second names the configuration,
    // the failing sound and that the game runs without sound.
    EXPECT_EQ(errors.text(), "WARNING: Can't load sound " + boom +
                                 ": no such file\n"
                                 "WARNING: Can't load sound configuration " +
                                 sounds + ": sound boom (" + boom +
                                 ") does not load; the game runs without sound\n");
}

} // namespace
