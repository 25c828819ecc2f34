#pragma once

#include "EVT/EventTypes.h"
#include "EVT/Event_Screen.h"
#include "Game/GameManager.h"
#include "GameHelper/ScreenImageMaker.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/SW/SoftwareTextureShaderProgram.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/OGL/Controller.h"

#include "support/GLWindow.h"
#include "support/LitBox.h"
#include "support/SoftwareProgramMaker.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ImageTest {

// Every program is a software texture program, which tints only when its material asks.
using SoftwareMaker = TestSupport::SoftwareProgramMaker<MatSys::SW::SoftwareTextureShaderProgram>;

// An uncompressed 24-bit TGA of one colour, rows from the bottom.
inline std::string tga(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::string image(18, '\0');
    image[2] = 2;
    image[12] = static_cast<char>(width & 0xFF);
    image[13] = static_cast<char>(width >> 8);
    image[14] = static_cast<char>(height & 0xFF);
    image[15] = static_cast<char>(height >> 8);
    image[16] = 24;
    const char bgr[3] = {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    for (int i = 0; i < width * height; ++i) {
        image.append(bgr, 3);
    }
    return image;
}

// The unit square centred on the origin, textured corner to corner: the shape every screen
// image is drawn with.
const std::string QUAD_PMF = "MODELS_LIST == quad\n"
                             "quad_MODEL_PART_LIST == face\n"
                             "face_PART_DEFCOORD == 0\n"
                             "face_PART_PLANE == XY\n"
                             "face_PART_OFFSET == 0,0\n"
                             "face_PART_TYPE == LINE_LOOP\n"
                             "face_PART_LINE_LOOP == -0.5,-0.5 0.5,-0.5 0.5,0.5 -0.5,0.5\n"
                             "face_PART_TEXCOORDS == 0,0 1,0 1,1 0,0 1,1 0,1\n";

// The default textured material has a program but no colour of its own, so the image's colour
// reaches the screen. "framed.NMIP.NCMP.tga" is a material of its own, tinting red.
const std::string MATERIALS = "DEF_COLOR_MAT_PROG == flat\n"
                              "DEF_TEXTURE_MAT_PROG == flat\n"
                              "framed.NMIP.NCMP.tga_PROG == flat\n"
                              "framed.NMIP.NCMP.tga_MAT_flat_PARAMS == color4v:4iv = FF,0,0,FF\n";

// A real window with the renderer, a game manager that knows them, the model system over a
// scratch directory holding the quad model and the pictures, and an image maker.
class Scene {
public:
    Scene(int width, int height)
        : window(width, height), controller(Render::ViewData{}), manager(nullptr, nullptr) {
        dir.write("quad.pmf", QUAD_PMF);
        dir.write("materials.cfg", MATERIALS);
        controller.init();
        manager.setRenderController(&controller);
        facade = std::make_unique<ModelSys::ModelSystemFacade>(
            dir.path(), dir.file("materials.cfg"), &controller, new SoftwareMaker);
        quad.reset(facade->makeViaModelFile("quad.pmf", "quad"));
        maker = std::make_unique<GameHelper::ScreenImageMaker>(&manager, facade.get(), quad.get());
        resize(width, height);
    }

    // As the window application reports a new size.
    void resize(int width, int height) {
        EVT::Event_Screen screen(EVT::ET_SCREEN, width, height);
        manager.handleEvent(&screen);
    }

    // Writes a picture of one colour; the name keeps it free of mipmaps and compression, so
    // its colour is drawn exactly.
    std::string picture(const std::string& name, int width, int height, unsigned char r,
                        unsigned char g, unsigned char b) {
        const std::string file = name + ".NMIP.NCMP.tga";
        dir.write(file, tga(width, height, r, g, b));
        return file;
    }

    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    std::vector<unsigned char> rgb(int x, int y) const {
        std::vector<unsigned char> p = window.pixel(x, y);
        p.resize(3);
        return p;
    }

    TestSupport::GLWindow window;
    TestSupport::TempDir dir;
    OGL::Controller controller;
    Game::GameManager manager;
    std::unique_ptr<ModelSys::ModelSystemFacade> facade;
    std::unique_ptr<ModelSys::Model> quad;
    std::unique_ptr<GameHelper::ScreenImageMaker> maker;
};

using TestSupport::Box;
using TestSupport::lit;
using TestSupport::litBox;

} // namespace ImageTest
