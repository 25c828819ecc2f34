/*
 * Reads a configuration file into flat models: makeModels takes the model names, makeModel takes
 * each model's part list, and addPart reads one part's keys, all prefixed with the part name, into
 * a polygon, polyline or circle part. addPart sets m_plane and m_pointParser for each part before
 * readPoints uses them, so point keys are parsed in the current part's plane. A part with a bad
 * plane, type or point list is skipped with a warning, while a malformed number throws out through
 * makeModel and makeModels.
 */
#include "ModelSys/PolyModelFile.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MathStuff/PointsStringXY.h"
#include "MathStuff/PointsStringZY.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <filesystem>

namespace ModelSys {

namespace {

// "models/gear.pmf" -> "gear"
std::string baseName(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

// The number under key; a value that is no number throws, naming the key after the text.
template <typename T>
T number(const CFG::Info& info, const std::string& key) {
    const std::string text = info.get(key);
    try {
        return Util::strToNum<T>(text, 10);
    } catch (const Util::ConversionError& error) {
        throw error.within(key);
    }
}

} // namespace

PolyModelFile::PolyModelFile(const std::string& fileName)
    : m_info(std::make_unique<CFG::Info>(CFG::getDefaultOverrides())), m_fileName(fileName) {
    // m_info is built with the default overrides and the file is then added to it; m_loaded
    // records whether that succeeded.
    m_loaded = m_info->addConfig(fileName);
}

PolyModelFile::~PolyModelFile() = default;

bool PolyModelFile::isLoaded() const {
    return m_loaded;
}

int PolyModelFile::makeModels(std::vector<PolyModel*>& out) {
    if (!m_loaded) {
        return 0;
    }
    std::vector<std::string> names = Util::words(m_info->get("MODELS_LIST"));
    if (names.empty()) {
        // Example: with no MODELS_LIST, "models/gear.pmf" yields one model named "gear".
        names.push_back(baseName(m_fileName));
    }
    for (const auto& name : names) {
        out.push_back(makeModel(name));
    }
    // makeModel never returns null, so this count equals the number of pointers appended.
    return static_cast<int>(names.size());
}

PolyModel* PolyModelFile::makeModel(const std::string& name) {
    auto model = std::make_unique<PolyModel>(name);
    // A model's own list comes first: model "gear" reads "gear_MODEL_PART_LIST" and falls back to
    // the shared MODEL_PART_LIST only when that is empty.
    std::string partList = m_info->get(name + "_" + "MODEL_PART_LIST");
    if (partList.empty()) {
        partList = m_info->get("MODEL_PART_LIST");
    }
    for (const auto& partName : Util::words(partList)) {
        // Parts that addPart leaves out are simply missing; a thrown number error leaves this
        // function, and the unique_ptr frees the half-built model.
        addPart(model.get(), partName);
    }
    return model.release();
}

bool PolyModelFile::readPoints(const std::string& key,
                               std::vector<MathStuff::Vector3<float>>& out) const {
    try {
        // Uses the parser that addPart set for the current part, so this must not run before a
        // plane has been read.
        return m_pointParser->parse(m_info->get(key), out, false);
    } catch (const Util::ConversionError&) {
        out.clear();
        return false;
    }
}

bool PolyModelFile::addPart(PolyModel* model, const std::string& partName) {
    // Every key of a part shares this prefix: part "rim" reads "rim_PART_PLANE", "rim_PART_OFFSET"
    // and so on.
    const std::string p = partName + "_PART_";
    // The model goes on without the part (or without its texture coordinates).
    const auto leaveOut = [&](const std::string& why) {
        Util::warnOnce("Can't read part " + partName + " of model " + model->getName() + " in " +
                       m_fileName + ": " + why);
        return false;
    };

    // The default coordinate is read before the plane is checked, so a malformed one throws even
    // for a part that would be left out.
    const float defCoord = number<float>(*m_info, p + "DEFCOORD");
    const std::string plane = m_info->get(p + "PLANE");
    // Only XY and ZY are read from a file; the XZ plane of PolyModel is never produced here.
    if (plane == "XY") {
        m_plane = PolyModel::XY;
        m_pointParser = std::make_unique<MathStuff::PointsStringXY>(defCoord);
    } else if (plane == "ZY") {
        m_plane = PolyModel::ZY;
        m_pointParser = std::make_unique<MathStuff::PointsStringZY>(defCoord);
    } else {
        return leaveOut(p + "PLANE is \"" + plane + "\", not XY or ZY");
    }

    std::vector<MathStuff::Vector3<float>> offsetPoints;
    if (!readPoints(p + "OFFSET", offsetPoints)) {
        return leaveOut(p + "OFFSET does not read as points");
    }
    // An empty offset gives the zero vector; only the first point of a longer list is used.
    const MathStuff::Vector3<float> offset =
        offsetPoints.empty() ? MathStuff::Vector3<float>() : offsetPoints.front();
    const std::string material = m_info->get(p + "MATERIAL");

    PolyModel::Part* part = nullptr;
    const std::string type = m_info->get(p + "TYPE");
    if (type == "LINE_LOOP") {
        std::vector<MathStuff::Vector3<float>> points;
        if (!readPoints(p + "LINE_LOOP", points)) {
            return leaveOut(p + "LINE_LOOP does not read as points");
        }
        part = new PolyModel::PolygonPart(partName, m_plane, offset, material, points);
    } else if (type == "LINE_LIST") {
        std::vector<MathStuff::Vector3<float>> points;
        if (!readPoints(p + "LINE_LIST", points)) {
            return leaveOut(p + "LINE_LIST does not read as points");
        }
        if (m_info->get(p + "RELATIVE_POINTS") == "YES") {
            // Only the in-plane pair is relative: summing the default coordinate as well
            // would tilt the line out of its plane.
            for (std::size_t i = 1; i < points.size(); ++i) {
                // Example in XY: points (1, 2) and (3, 4) become (1, 2) and (4, 6); each point is
                // added to the already summed point before it.
                points[i].y += points[i - 1].y;
                if (m_plane == PolyModel::ZY) {
                    points[i].z += points[i - 1].z;
                } else {
                    points[i].x += points[i - 1].x;
                }
            }
        }
        part = new PolyModel::PolylinePart(partName, m_plane, offset, material, points);
    } else if (type == "LINE_CIRCLE") {
        const float radius = number<float>(*m_info, p + "RADIUS");
        const int numSegs = number<int>(*m_info, p + "NUM_SEGS");
        float segRatio = number<float>(*m_info, p + "SEG_RATIO");
        // A ratio of zero or less becomes 1, a full circle.
        if (segRatio <= 0) {
            segRatio = 1;
        }
        part = new PolyModel::CirclePart(partName, m_plane, offset, material, radius, numSegs,
                                         segRatio);
    } else {
        return leaveOut(p + "TYPE is \"" + type + "\", not LINE_LOOP, LINE_LIST or LINE_CIRCLE");
    }
    model->addPart(part);

    // Texture coordinates that do not read leave the part untextured rather than lost.
    if (!m_info->get(p + "TEXCOORDS").empty()) {
        std::vector<MathStuff::Vector3<float>> texCoords;
        if (readPoints(p + "TEXCOORDS", texCoords)) {
            part->setTexCoords(texCoords);
        } else {
            Util::warnOnce("Part " + partName + " of model " + model->getName() + " in " +
                           m_fileName + " is left untextured: " + p +
                           "TEXCOORDS does not read as points");
        }
    }
    return true;
}

} // namespace ModelSys
