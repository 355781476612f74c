#include "widgets/MazeWidgets.h"

#include "MainModule/MainModel.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "Utils/Screen/CommonUtils.h"

namespace mazewidgets {

engine::Node* board() {
    MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    maze.id = 10001;
    maze.movePower = 5;
    maze.needTime = 600;
    maze.maplist = {{51, 1}, {52, 0}};
    MainParam* player = MainModel::getInstance()->getMainParam();
    player->mazeId = maze.id;
    player->movePower = maze.movePower;
    LayerMaze* layer = LayerMaze::create(true);
    if (layer == nullptr) return nullptr;
    // As if the maze reply had come: no server answers a widget.
    layer->onGetAllMazesResult(1);
    return layer;
}

engine::Node* box() {
    auto* layer = dynamic_cast<LayerMaze*>(board());
    // As if the box reply had come: the sample table's first box.
    if (layer != nullptr) layer->onOpenBoxResult(1);
    return layer;
}

engine::Node* offer() {
    MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    maze.buyTime = 600;
    maze.receivedAt = static_cast<int>(secondNow());
    maze.drawItemId = 1001;
    maze.goldPrice = 50;
    maze.drawCount = 5;
    auto* layer = dynamic_cast<LayerMaze*>(board());
    if (layer == nullptr) return nullptr;
    // As if the roll had met the merchant: his icon and his dialog.
    layer->showLimitBuyItem();
    layer->showLimitBuy();
    return layer;
}

}  // namespace mazewidgets
