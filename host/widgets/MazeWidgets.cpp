#include "widgets/MazeWidgets.h"

#include "MainModule/MainModel.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"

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

}  // namespace mazewidgets
