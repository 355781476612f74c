/*
 * Makes a cell through the create helper; its index starts at -1.
 */
#include "engine/ext/TableViewCell.h"

#include "engine/CreateHelper.h"

namespace engine {
namespace ext {

TableViewCell* TableViewCell::create() { return createInitialised(new TableViewCell()); }

}  // namespace ext
}  // namespace engine
