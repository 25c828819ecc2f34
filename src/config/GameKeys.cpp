/*
 * Gathers the six area tables of GameKeyAreas into one catalog, built on the first call to
 * gameKeys() and returned unchanged by every later call.
 */
#include "config/GameKeys.h"

#include "config/KeyMakers.h"

namespace Tarvel {

const CFG::KeyCatalog& gameKeys() {
    static const CFG::KeyCatalog l_catalog = [] {
        CFG::KeyCatalog catalog(
            "tarvel.cfg",
            "The game's configuration: tarvel.cfg and its tarvel.cfg.MOD, an extra .cfg named on "
            "the command line, the player's settings file and the command line's KEY==value "
            "pairs, the strongest last.");
        // Areas are added in the order the area functions are declared, window first and program
        // last.
        catalog.add(GameKeyAreas::window());
        catalog.add(GameKeyAreas::menus());
        catalog.add(GameKeyAreas::screens());
        catalog.add(GameKeyAreas::gameView());
        catalog.add(GameKeyAreas::rules());
        catalog.add(GameKeyAreas::program());
        return catalog;
    }();
    return l_catalog;
}

} // namespace Tarvel
