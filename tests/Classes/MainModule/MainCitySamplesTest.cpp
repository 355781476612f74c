/*
 * Holds the main city layout descriptions to two promises: the files under resources/ match,
 * character for character, what the descriptions serialize to, and the pictures they name can be
 * told apart. For the second, a layout is turned into text, parsed back as JSON, and its widget
 * tree is walked into a map from widget name to picture path. Both tests are plain functions over
 * support::mainCityLayouts(), with no fixture and no running scene.
 */
#include "support/SampleWorld.h"
#include "support/fixtures/MainCityLayouts.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The host's main city is what tools/samplelayouts writes from the descriptions the tests load.
TEST(MainCitySamples, ResourcesHoldTheMainCityLayouts) {
    for (const auto& [path, layout] : support::mainCityLayouts()) {
        SCOPED_TRACE(path);
        EXPECT_EQ(support::fileText(support::sourcePath("resources/" + path)), support::layoutText(layout));
    }
}

// Each named image view's picture and each named button's normal picture, by name.
void collectPictures(const Json::Value& node, std::map<std::string, std::string>& pictures) {
    // The node is const, so a missing member reads as a null value instead of being inserted; a
    // node without options or children simply adds nothing and ends the recursion.
    const Json::Value& options = node["options"];
    const std::string kind = node["classname"].asString();
    const char* key = kind == "ImageView" ? "fileNameData" : kind == "Button" ? "normalData" : nullptr;
    // Pictures of unnamed widgets are left out. Names are the keys, so of two widgets with one
    // name the one visited later stays.
    if (key != nullptr && options.isMember("name"))
        pictures[options["name"].asString()] = options[key]["path"].asString();
    for (const Json::Value& child : node["children"]) collectPictures(child, pictures);
}

std::map<std::string, std::string> layoutPictures(const std::string& path) {
    for (const auto& [file, layout] : support::mainCityLayouts()) {
        if (file != path) continue;
        Json::Value root;
        std::string errors;
        const std::string text = support::layoutText(layout);
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        reader->parse(text.data(), text.data() + text.size(), &root, &errors);
        std::map<std::string, std::string> pictures;
        collectPictures(root["widgetTree"], pictures);
        return pictures;
    }
    // An unknown path gives an empty map, which the callers' ASSERT_NE reports at the first name
    // looked up.
    return {};
}

// A dump tells the buildings, their name plates and the display's buttons apart by their pictures.
TEST(MainCitySamples, EachBuildingPlateAndButtonShowsAPictureOfItsOwn) {
    const auto city = layoutPictures("Image/UInewmain/UInewmain.ExportJson");
    const auto hud = layoutPictures("Image/UImainui2/UImainui2_1.ExportJson");
    std::vector<std::string> names;
    // Gives 50 names, b1 and b1_title up to b25 and b25_title.
    for (int id = 1; id <= 25; ++id) {
        names.push_back("b" + std::to_string(id));
        names.push_back("b" + std::to_string(id) + "_title");
    }
    std::set<std::string> shown;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto found = city.find(name);
        ASSERT_NE(found, city.end());
        EXPECT_FALSE(found->second.empty());
        // The set is carried on into the button loop below, so a button may not reuse a building's
        // or a plate's picture either.
        EXPECT_TRUE(shown.insert(found->second).second) << found->second << " is shown twice";
    }
    for (const char* button :
         {"btn_playerInfo",       "btn_zhenxing",       "btn_beibao",          "btn_yingxiong",     "btn_renwu",
          "btn_paihang",          "btn_duiwu",          "Button_zhenfa",       "Button_shenqi",     "Button_xingpan",
          "Button_haoyou",        "btn_qiandao",        "btn_youjian",         "btn_haoyou",        "btn_shezhi",
          "btn_liaotian",         "btn_fulidating",     "btn_kuanghuan",       "btn_shouchong",     "btn_chongzhianniu",
          "btn_xianshishenjiang", "btn_tianjiangjinbi", "btn_libaoshangcheng", "btn_cuilianbaoxia", "btn_steryShop",
          "img_tili_tiao",        "img_jinli_tiao",     "img_jinbi_tiao",      "img_yinbi_tiao"}) {
        SCOPED_TRACE(button);
        const auto found = hud.find(button);
        ASSERT_NE(found, hud.end());
        EXPECT_FALSE(found->second.empty());
        EXPECT_TRUE(shown.insert(found->second).second) << found->second << " is shown twice";
    }
}

}  // namespace
