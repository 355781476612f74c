#include "engine/ext/TableViewCell.h"

namespace engine {
namespace ext {

TableViewCell* TableViewCell::create() {
    TableViewCell* cell = new TableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace ext
}  // namespace engine
