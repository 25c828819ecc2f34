/*
 * Plays sound effects and music through a sound controller, driven by events on the bus. The
 * constructor initialises the controller and has Impl load a configuration file into name-to-id
 * maps of sources, sound buffers and effects; only after that succeeds does it subscribe to SOUND
 * and MUSIC events. handleEvent looks an effect up by name and has Impl start or stop it, where
 * start settles who gets a shared source by the priority of the effect last started there.
 * setMusic and setEffects keep the current music name and the effects switch, which gates SOUND
 * events only.
 */
#include "Game/SoundManager.h"

#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Sound.h"
#include "Sound/NullSoundController.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <map>
#include <string>
#include <vector>

namespace Game {

namespace {

// A source named like "Engine :LOOPS" is registered as looping under the trimmed name "Engine".
const std::string LOOPS_SUFFIX = ":LOOPS";
const std::string EFFECT_MARK = "SFX:";
const std::string STOP_ALL = "ALL";
// A GAME_EFFECTS entry reads name, sound, source, gain, pitch, priority, interrupt, in that order.
constexpr int EFFECT_FIELDS = 7;
// An interrupt of this value stops the playing source before the new effect starts.
constexpr int STOP_FIRST = -1;

// The first part of the warning of a sound configuration that does not load.
std::string cannotLoad(const std::string& fileName, const std::string& problem) {
    return (fileName.empty() ? std::string("Can't load the sound configuration")
                             : "Can't load sound configuration " + fileName) +
           ": " + problem;
}

// One controller, shared by every manager that falls back to it, that lives until the program
// ends.
Sound::I_SoundController* silentController() {
    static Sound::NullSoundController l_controller;
    return &l_controller;
}

} // namespace

struct SoundManager::Impl {
    struct SFX {
        int bufferId = 0;
        int sourceId = 0;
        int gain = 100;
        int pitch = 100;
        int priority = 0;
        int interrupt = 0;
    };

    explicit Impl(Sound::I_SoundController* controller) : controller(controller) {}

    Sound::I_SoundController* controller;
    // Ids start at 1 because 0 marks an effect without a buffer or source, which start() skips.
    int nextSourceId = 1;
    int nextBufferId = 1;
    std::map<std::string, int> sources;
    std::map<std::string, int> buffers;
    std::map<std::string, SFX> effects;
    // Per source id, the priority of the effect last started there; stop() sets it back to 0.
    std::map<int, int> priorities;

    // Null for a name that is not an effect.
    const SFX* findEffect(const std::string& name) const {
        auto it = effects.find(name);
        return it == effects.end() ? nullptr : &it->second;
    }

    // Entries that cannot be used are left out, as are later definitions of a name; each is
    // warned about, naming the configuration file.
    void addEffect(const std::string& text, const std::string& fileName) {
        const auto warn = [&fileName](const std::string& what) {
            Util::warnOnce("Sound configuration " + fileName + ": " + what);
        };
        std::vector<std::string> fields;
        Util::splitString(text, ",", fields, true, true);
        if (fields.size() != EFFECT_FIELDS) {
            warn("GAME_EFFECTS entry \"" + Util::trim(text) + "\" has " +
                 std::to_string(fields.size()) + " fields, needs 7; it is left out");
            return;
        }
        auto source = sources.find(fields[2]);
        if (source == sources.end()) {
            warn("effect " + fields[0] + " names unknown source \"" + fields[2] +
                 "\"; it is left out");
            return;
        }
        if (effects.find(fields[0]) != effects.end()) {
            warn("effect " + fields[0] + " is defined again; the first definition is kept");
            return;
        }
        SFX effect;
        auto buffer = buffers.find(fields[1]);
        // An unknown sound still defines the effect, with buffer 0, so its name is taken and
        // start() ignores it.
        effect.bufferId = buffer == buffers.end() ? 0 : buffer->second;
        if (effect.bufferId == 0) {
            warn("effect " + fields[0] + " names unknown sound \"" + fields[1] +
                 "\"; it stays silent");
        }
        effect.sourceId = source->second;
        // A text that is no number ends the program; its message names where it stands.
        const auto number = [&](size_t field) {
            try {
                return Util::strToNum<int>(fields[field], 10);
            } catch (const Util::ConversionError& error) {
                throw error.within(fileName + ", effect " + fields[0] + ": reading GAME_EFFECTS");
            }
        };
        effect.gain = number(3);
        effect.pitch = number(4);
        effect.priority = number(5);
        effect.interrupt = number(6);
        effects.emplace(fields[0], effect);
    }

    // Gain and pitch 0 take the effect's own.
    void start(const SFX& effect, int gain, int pitch) {
        if (effect.bufferId == 0 || effect.sourceId == 0) {
            return;
        }
        const int source = effect.sourceId;
        const bool playing = controller->isPlaying(source);
        // A lower priority is refused only while the source plays: with 5 recorded on a playing
        // source, an effect of priority 3 is ignored, while one of 5 or more takes over. Once the
        // sound has ended, any priority plays.
        if (effect.priority < priorities[source] && playing) {
            return;
        }
        if (playing) {
            if (effect.interrupt == STOP_FIRST) {
                controller->stop(source);
            } else if (effect.interrupt != 0) {
                controller->setVolume(source, effect.interrupt);
            }
        }
        // An event with gain 0 and pitch 150 plays at the effect's own gain and at pitch 150.
        controller->play(source, effect.bufferId, gain != 0 ? gain : effect.gain,
                         pitch != 0 ? pitch : effect.pitch);
        priorities[source] = effect.priority;
    }

    void stop(const SFX& effect) {
        controller->stop(effect.sourceId);
        priorities[effect.sourceId] = 0;
    }

    // A source shared by several effects is stopped once for each of them.
    void stopAll() {
        for (const auto& [name, effect] : effects) {
            stop(effect);
        }
    }

    // Adds the sources, sound files and effects of the file; false, with the reason in
    // problem, at the first thing that stops it.
    bool load(const std::string& fileName, std::string& problem) {
        if (fileName.empty()) {
            problem = "no file is named";
            return false;
        }
        CFG::Info info(CFG::getDefaultOverrides());
        if (!info.addConfig(fileName)) {
            problem = CFG::fileProblem(fileName);
            return false;
        }
        const CFG::InfoParser parser(&info);

        std::vector<std::string> names;
        parser.getStrings("SOUND_SOURCES", names);
        // Taken by value, because the suffix is cut off the copy.
        for (std::string name : names) {
            bool looping = false;
            if (name.size() >= LOOPS_SUFFIX.size() &&
                name.compare(name.size() - LOOPS_SUFFIX.size(), LOOPS_SUFFIX.size(),
                             LOOPS_SUFFIX) == 0) {
                name = Util::trim(name.substr(0, name.size() - LOOPS_SUFFIX.size()));
                looping = true;
            }
            // A name that is already known, for example from an earlier loadSounds, keeps its id.
            // addSource is still called for it, with the new looping flag.
            auto [it, added] = sources.try_emplace(name, nextSourceId);
            if (added) {
                ++nextSourceId;
                priorities[it->second] = 0;
            }
            if (!controller->addSource(it->second, looping)) {
                problem = "the sound device refuses source " + name;
                return false;
            }
        }

        // Plain concatenation: "sounds/" and "boom.wav" give "sounds/boom.wav", so SOUND_DIR needs
        // its own trailing separator.
        const std::string dir = parser.get("SOUND_DIR");
        std::vector<std::string> files;
        parser.getStrings("SOUND_FILES", files);
        for (const std::string& entry : files) {
            std::vector<std::string> parts;
            Util::splitString(entry, ":", parts, true, true);
            if (parts.size() != 2) {
                Util::warnOnce("Sound configuration " + fileName + ": SOUND_FILES entry \"" +
                               entry + "\" is not name:file; it is left out");
                continue;
            }
            auto [it, added] = buffers.try_emplace(parts[0], nextBufferId);
            if (added) {
                ++nextBufferId;
            }
            // The controller reports why the file does not load.
            if (!controller->load(it->second, dir + parts[1])) {
                problem = "sound " + parts[0] + " (" + dir + parts[1] + ") does not load";
                return false;
            }
        }

        std::vector<std::string> entries;
        // Each entry is the text between "SFX:" marks, so one GAME_EFFECTS value holds any number
        // of effects.
        Util::splitString(parser.get("GAME_EFFECTS"), EFFECT_MARK, entries, false, true);
        for (const std::string& entry : entries) {
            addEffect(entry, fileName);
        }
        // Effects that are left out do not fail the load; only a refused source or sound file
        // does.
        return true;
    }
};

SoundManager::SoundManager(Sound::I_SoundController* controller, const std::string& fileName)
    : m_controller(controller) {
    // The silent controller gets an Impl as well, so the methods that use m_impl work, but nothing
    // is loaded and no events are subscribed.
    if (!m_controller || !m_controller->init()) {
        m_controller = silentController();
        m_impl = std::make_unique<Impl>(m_controller);
        return;
    }
    m_impl = std::make_unique<Impl>(m_controller);
    std::string problem;
    if (!m_impl->load(fileName, problem)) {
        Util::warnOnce(cannotLoad(fileName, problem) + "; the game runs without sound");
        return;
    }
    // A manager whose file failed never receives events, though setMusic and loadSounds still work
    // on it.
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(EVT::ET_SOUND, this);
    bus.addConsumer(EVT::ET_MUSIC, this);
}

SoundManager::~SoundManager() {
    // Called on every path, whether the manager subscribed or not.
    EVT::EventBus::instance().removeConsumer(this);
}

bool SoundManager::loadSounds(const std::string& fileName) {
    std::string problem;
    if (!m_impl->load(fileName, problem)) {
        Util::warnOnce(cannotLoad(fileName, problem));
        return false;
    }
    return true;
}

void SoundManager::setEffects(bool on) {
    // m_effects starts false, so SOUND events are ignored until the first setEffects(true).
    const bool wasOn = m_effects;
    m_effects = on;
    if (!on) {
        m_impl->stopAll();
        return;
    }
    // Switching off stopped the music too, and asking for the same music again does nothing,
    // so it starts again here.
    const Impl::SFX* music = m_impl->findEffect(m_music);
    // Only on an off-to-on change: calling setEffects(true) again does not restart music that
    // ended on its own.
    if (!wasOn && music && !m_controller->isPlaying(music->sourceId)) {
        m_impl->start(*music, 0, 0);
    }
}

void SoundManager::setMusic(const std::string& name) {
    if (name == m_music) {
        return;
    }
    // A name that is no effect only stops the old music.
    if (const Impl::SFX* old = m_impl->findEffect(m_music)) {
        m_impl->stop(*old);
    }
    m_music = name;
    if (const Impl::SFX* music = m_impl->findEffect(m_music)) {
        m_impl->start(*music, 0, 0);
    }
}

void SoundManager::handleEvent(EVT::I_Event* event) {
    if (event->type == EVT::ET_MUSIC) {
        // A bare event of the type carries no name and is left alone.
        if (auto* music = dynamic_cast<EVT::EventWithString*>(event)) {
            setMusic(music->getString());
        }
        return;
    }
    auto* sound = dynamic_cast<EVT::Event_Sound*>(event);
    // The switch gates effects only; music events were handled above.
    if (event->type != EVT::ET_SOUND || !sound || !m_effects) {
        return;
    }
    if (sound->play) {
        if (const Impl::SFX* effect = m_impl->findEffect(sound->getString())) {
            m_impl->start(*effect, sound->gain, sound->pitch);
        }
    } else if (sound->getString() == STOP_ALL) {
        m_impl->stopAll();
    } else if (const Impl::SFX* effect = m_impl->findEffect(sound->getString())) {
        m_impl->stop(*effect);
    }
}

} // namespace Game
