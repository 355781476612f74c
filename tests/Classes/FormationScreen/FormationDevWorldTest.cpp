/*
 * Loads two answers from the dev peers' JSON script into the loopback server, then edits the
 * line-up and leaves the screen, so a script the screen can't work with fails here.
 */
#include "Classes/FormationScreen/FormationScreenWorld.h"
#include "MainModule/Screens/MainCityScene.h"
#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The line-up screen's requests against the dev peers' default world, whose answers the
// host runs with: the tactics list fills the panel and a changed line-up is accepted.
class FormationDevWorldTest : public FormationScreenWorld {
protected:
    FormationDevWorldTest() {
        std::ifstream file(std::string(VARDEL_SOURCE_DIR) + "/tools/devpeers/game-script.json");
        std::ostringstream text;
        text << file.rdbuf();
        const Json::Value answers = reply::object(support::parsed(text.str()), "answers");
        for (int command : {TacticsController::kTacticsList, FormationController::kUploadFormation}) {
            const Json::Value& answer = answers[std::to_string(command)];
            // A command the script lacks is reported here by number, not only later as a failed
            // wait.
            EXPECT_TRUE(answer.isObject()) << command;
            server.answer(command, reply::compact(answer));
        }
    }
};

TEST_F(FormationDevWorldTest, AnswersTheTacticsListAndTheUpload) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    ASSERT_TRUE(runUntil([] { return ModelTactics::getInstance()->isInittedFromSvr(); }));
    EXPECT_TRUE(ModelTactics::getInstance()->isUsedTactics());
    // Hero 3 starts off the field, so this tap changes the line-up; an unchanged one would leave
    // without an upload.
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, UI_FORMATION_WIDGET_BACK);
    // The city opens only once the scripted reply has accepted the upload.
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MainCityScene*>(running()) != nullptr; }));
    EXPECT_EQ(sent(FormationController::kUploadFormation), 1u);
}

}  // namespace
