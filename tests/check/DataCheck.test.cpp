// The check of the files the configuration names, on copies of the shipped data with one
// mistake planted in each, and on the shipped data and the guide's recipes, which hold none.

#include "check/DataCheck.h"

#include "CFG/Global.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// A copy of data/ (with a guide recipe's folders over it), the working folder while it lives,
// as the game makes its data folder.
class DataCopy {
public:
    // Copies the whole shipped data folder into a fresh temporary folder, then lays each top-level
    // folder of the named guide recipe over it, replacing files that share a name. Loose files at
    // the top of the recipe are not copied. Only then does it switch the working folder, so
    // relative paths such as sounds/sounds.cfg in the cases edit the copy and never the shipped
    // files.
    explicit DataCopy(const std::string& recipe = "") : m_before(fs::current_path()) {
        fs::copy(TestSupport::dataPath("../../data"), m_dir.path(), fs::copy_options::recursive);
        if (!recipe.empty()) {
            for (const auto& entry :
                 fs::directory_iterator(TestSupport::dataPath("guide/" + recipe))) {
                if (entry.is_directory()) {
                    fs::copy(entry.path(), m_dir.path() + "/" + entry.path().filename().string(),
                             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                }
            }
        }
        fs::current_path(m_dir.path());
    }
    // Restores the folder that was current at construction, so the next case starts from it even
    // when an assertion has already left the loop body.
    ~DataCopy() { fs::current_path(m_before); }
    // Copying is forbidden because each copy would switch the working folder back when it is
    // destroyed.
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

private:
    TestSupport::TempDir m_dir;
    fs::path m_before;
};

std::string read(const std::string& path) {
    // Binary mode keeps the bytes, line endings included, exactly as the file holds them.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const std::string& path, const std::string& text) {
    // trunc replaces the whole content, and the temporary stream is flushed and closed at the end
    // of the statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Replaces the first "from" of the file with "to".
void edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = read(path);
    const auto at = text.find(from);
    // ASSERT_NE returns only from edit, not from the test, so a missing from leaves the file
    // untouched and the case then fails on its expected problems.
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    write(path, text.replace(at, from.size(), to));
}

// "file:line" of the first line of the shipped file that starts with start.
std::string at(const std::string& file, const std::string& start) {
    // Line numbers are counted in the shipped file, not the copy; they stay right only because
    // each planted edit changes text within one line.
    std::istringstream lines(read(TestSupport::dataPath("../../data/" + file)));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.starts_with(start)) {
            return file + ":" + std::to_string(number);
        }
    }
    // When no line starts with start, the test fails but the bare file name is still returned so
    // that the expected text can be built.
    ADD_FAILURE() << start << " in " << file;
    return file;
}

Texts texts(const CFG::Problems& problems) {
    Texts out;
    for (const CFG::Problem& problem : problems) {
        // Warnings get a suffix, so one comparison checks both the text and its severity.
        out.push_back(problem.text() + (problem.isError() ? "" : " [warning]"));
    }
    return out;
}

struct Case {
    const char* what;
    std::function<void()> plant;
    // Checked at start-up, or only by the whole check.
    bool atStartUp;
    Texts expected;
};

TEST(DataCheck, APlantedMistakeIsNamedWithItsFileLineAndWhatIsExpected) {
    // The expected texts are built once, before the loop, while the table is filled in.
    const Case cases[] = {
        {"a misspelt effect",
         [] { edit("sounds/sounds.cfg", "SFX: EMPTY_CANNON,", "SFX: EMPTY_CANON,"); },
         true,
         {at("sounds/sounds.cfg", "GAME_EFFECTS") +
              ": GAME_EFFECTS: effect EMPTY_CANON: the game plays no effect of "
              "that name (did you mean EMPTY_CANNON?)",
          at("sounds/sounds.cfg", "GAME_EFFECTS") +
              ": GAME_EFFECTS: the game plays EMPTY_CANNON, which is not defined "
              "here, so it stays silent (SFX: EMPTY_CANNON, ...) [warning]"}},
        {"an unknown event",
         [] { edit("input/game.cfg", "GAME_SPACE_PRESS == FIRE", "GAME_SPACE_PRESS == FIER"); },
         true,
         {at("input/game.cfg", "GAME_SPACE_PRESS") +
          ": GAME_SPACE_PRESS: unknown event \"FIER\" (did you mean FIRE?)"}},
        {"an unknown key name",
         [] { edit("input/game.cfg", "KEY:LEFT", "KEY:LEFFT"); },
         true,
         {at("input/game.cfg", "GAME_LEFT_TRIGGER") +
          ": GAME_LEFT_TRIGGER: \"KEY:LEFFT\": unknown key \"LEFFT\" "
          "(KEY:<key>, MOUSE:<button>, JPAD:<flag>, DWELL or ENTERLEAVE)"}},
        {"a layout of binary junk",
         [] {
             // Building the string with sizeof junk writes every byte, including the embedded nuls
             // and the final one.
             static const char junk[] = "\x7f"
                                        "ELF\x02\x01\x01\0\0\0\x03\0>\0\n\x01\xff";
             write("input/menu.cfg", std::string(junk, sizeof junk));
         },
         true,
         {"input/menu.cfg: holds no entry at all (an input layout holds KEY == value lines)"}},
        {"a sound configuration in prose",
         [] {
             // Prose with no KEY == value line must be reported as a file with no entry at all.
             write("sounds/sounds.cfg", "The sounds of the game are the shots, the bangs and\n"
                                        "the music; see the folder beside this file.\n");
         },
         true,
         {"sounds/sounds.cfg: holds no entry at all (a sound configuration holds KEY == "
          "value lines)"}},
        {"a missing picture",
         [] { fs::remove("materials/life.NMIP.NCMP.tga"); },
         false,
         {at("tarvel.cfg", "LIFE_IMAGE ") +
          ": LIFE_IMAGE: the picture materials/life.NMIP.NCMP.tga does not load: no such file (a "
          "TGA picture of 24 or 32 bits)"}},
        {"a broken model",
         [] { write("models/cow.pmf", "MODELS_LIST == cow\ncow_MODEL_PART_LIST == side\n"); },
         false,
         {at("tarvel.cfg", "COW_MODEL_FILE") +
          ": COW_MODEL_FILE: PMF: Cant convert String to Num: (side_PART_DEFCOORD) in "
          "models/cow.pmf "
          "(a .pmf, .obj or .tdm file of the models folder and a model it "
          "holds)"}},
        {"a missing sound file",
         [] { fs::remove("sounds/woohoo.ogg"); },
         false,
         {at("sounds/sounds.cfg", "SOUND_FILES") +
          ": SOUND_FILES: sound woohoo: sounds/woohoo.ogg does not load: no "
          "such file "
          "(WAV of 8 or 16 bits, or Ogg Vorbis)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataCopy data;
        // The configuration is loaded from the copy, which DataCopy made the working folder, and
        // the mistake is planted after it.
        ASSERT_TRUE(CFG::setConfig("tarvel.cfg"));
        c.plant();
        Texts found = texts(Tarvel::checkAllData());
        // The binary layout's lines are each no entry; only the whole file's problem counts here.
        std::erase_if(found, [](const std::string& text) {
            return text.find("is no entry, comment or block line") != std::string::npos;
        });
        EXPECT_EQ(found, c.expected);
        const Texts atStartUp = texts(Tarvel::checkStartUpFiles());
        // For start-up mistakes, the start-up check must report each expected text but may report
        // more; for the others it must report nothing.
        if (c.atStartUp) {
            for (const std::string& text : c.expected) {
                EXPECT_NE(std::find(atStartUp.begin(), atStartUp.end(), text), atStartUp.end())
                    << text;
            }
        } else {
            EXPECT_EQ(atStartUp, Texts{});
        }
    }
}

// The shipped game and every recipe of the guide, with the recipe's extra file.
TEST(DataCheck, TheShippedDataAndTheGuidesRecipesHoldNoProblem) {
    const struct {
        const char* recipe;
        const char* extra;
    } cases[] = {
        {"", ""},
        {"herds", "herds/herds.cfg"},
        {"style", "style/style.cfg"},
        {"model", "model/model.cfg"},
        {"sound", "sound/sound.cfg"},
        {"input", "input/input.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        // An empty extra string fails the first-character test, so no extra file is added.
        const std::string extra =
            *c.extra ? TestSupport::dataPath(std::string("guide/") + c.extra) : "";
        DataCopy data(c.recipe);
        ASSERT_TRUE(CFG::setConfig("tarvel.cfg"));
        if (!extra.empty()) {
            // The recipe's own file is layered on top of tarvel.cfg before both checks run.
            ASSERT_TRUE(CFG::addConfig(extra));
        }
        EXPECT_EQ(texts(Tarvel::checkStartUpFiles()), Texts{});
        EXPECT_EQ(texts(Tarvel::checkAllData()), Texts{});
    }
}

} // namespace
