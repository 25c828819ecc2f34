// The real program, started in a scratch folder: command-line handling, configuration layers,
// ability publishing and the report of failed conversions.
#include "support/GLDriver.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Result {
    int status = -1;
    std::string errors;

    // The value a "STARTUP: key=value" line reports, or "<none>".
    std::string reported(const std::string& key) const {
        std::istringstream lines(errors);
        std::string line;
        const std::string prefix = "STARTUP: " + key + "=";
        while (std::getline(lines, line)) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                return line.substr(prefix.size());
            }
        }
        return "<none>";
    }
};

// Runs the program in the folder with the arguments; keepDisplay false takes the X display
// away, so any attempt to open a window fails.
Result runTarvel(const TestSupport::TempDir& dir, const std::vector<std::string>& args,
                 bool keepDisplay = true) {
    const std::string errorsFile = dir.file("stderr.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0 || !std::freopen(errorsFile.c_str(), "w", stderr)) {
            _exit(99);
        }
        if (!keepDisplay) {
            unsetenv("DISPLAY");
        }
        if (const std::string preload = TestSupport::childPreload(); !preload.empty()) {
            setenv("LD_PRELOAD", preload.c_str(), 1);
        }
        std::vector<char*> argv;
        std::string binary = TARVEL_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies(args);
        for (std::string& arg : copies) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(98);
    }
    Result result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(errorsFile);
    std::stringstream text;
    text << in.rdbuf();
    result.errors = text.str();
    return result;
}

// The keys start-up needs, and a report of the ones the tests look at.
const std::string BASE_CONFIG = R"(SCREEN_WIDTH == 320
SCREEN_HEIGHT == 240
CLEAR_COLOR == 000000FF
FULLSCREEN_ON == NO
MIN_Z == 1
MAX_Z == 100
FOV == 45
VSYNC_ON == NO
IS_3D == YES
STARTUP_REPORT_EXIT == YES
STARTUP_REPORT_KEYS == SETTINGS_FILE, SHARED, FROM_SETTINGS, FROM_EXTRA, A, B, C, D, HAVE_SHADERS, HAVE_VBOS, HAVE_FBOS, HAVE_FRAME_BLIT, LISTED
SHARED == from the game's file
)";

TEST(Startup, SettingsFileExtraFileAndKeyValueArgumentsLayerInOrder) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    dir.write("SETTINGS_tarvel.cfg", "SHARED == from the settings\nFROM_SETTINGS == default\n");
    dir.write("SETTINGS_other.cfg", "FROM_SETTINGS == other\n");
    dir.write("extra.cfg", "FROM_EXTRA == extra\n");

    Result plain = runTarvel(dir, {});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(plain.reported("SETTINGS_FILE"), "SETTINGS_tarvel.cfg");
    EXPECT_EQ(plain.reported("SHARED"), "from the settings");
    EXPECT_EQ(plain.reported("FROM_SETTINGS"), "default");
    EXPECT_EQ(plain.reported("FROM_EXTRA"), "");

    // The settings argument is not also an extra file; the next ".cfg" is.
    Result chosen = runTarvel(dir, {"SETTINGS_other.cfg", "extra.cfg", "A==1", "B==x==y", "-C==2",
                                    "D==", "--verbose", "E"});
    ASSERT_EQ(chosen.status, 0) << chosen.errors;
    EXPECT_EQ(chosen.reported("SETTINGS_FILE"), "SETTINGS_other.cfg");
    EXPECT_EQ(chosen.reported("FROM_SETTINGS"), "other");
    EXPECT_EQ(chosen.reported("SHARED"), "from the game's file");
    EXPECT_EQ(chosen.reported("FROM_EXTRA"), "extra");
    EXPECT_EQ(chosen.reported("A"), "1");
    EXPECT_EQ(chosen.reported("B"), "");
    EXPECT_EQ(chosen.reported("C"), "");
    EXPECT_EQ(chosen.reported("D"), "");

    // Arguments override the settings file.
    Result overridden = runTarvel(dir, {"SHARED==from the command line"});
    EXPECT_EQ(overridden.reported("SHARED"), "from the command line");
}

TEST(Startup, MissingOrEmptyExtraFileEndsBeforeAnyWindow) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    dir.write("empty.cfg", "");
    // Without a display a window would end the program with the fatal report instead.
    EXPECT_EQ(runTarvel(dir, {"missing.cfg"}, false).status, 1);
    EXPECT_EQ(runTarvel(dir, {"empty.cfg"}, false).status, 1);
    EXPECT_EQ(runTarvel(dir, {"SETTINGS_x.cfg", "missing.cfg"}, false).status, 1);
}

TEST(Startup, AbilitiesArePublishedUnlessConfigured) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG + "HAVE_VBOS == NO\nGLOBAL_KEYS == LISTED\n"
                                          "LISTED == ::SHARED::\n");
    Result result = runTarvel(dir, {});
    ASSERT_EQ(result.status, 0) << result.errors;
    // llvmpipe has them all.
    EXPECT_EQ(result.reported("HAVE_SHADERS"), "YES");
    EXPECT_EQ(result.reported("HAVE_FBOS"), "YES");
    EXPECT_EQ(result.reported("HAVE_FRAME_BLIT"), "YES");
    EXPECT_EQ(result.reported("HAVE_VBOS"), "NO");
    EXPECT_EQ(result.reported("LISTED"), "from the game's file");
}

TEST(Startup, FailedConversionIsReportedWithItsText) {
    TestSupport::TempDir dir;
    dir.write("tarvel.cfg", BASE_CONFIG);
    Result result = runTarvel(dir, {"SCREEN_WIDTH==wide"});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.errors.find("Cant convert String to Num:wide"), std::string::npos)
        << result.errors;
    EXPECT_EQ(result.errors.find("terminate"), std::string::npos) << result.errors;
}

} // namespace
