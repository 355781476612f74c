#include "FormationModule/FormationModel.h"

void FormationModel::setFormation(std::vector<int> heroIds) { mFormation = std::move(heroIds); }
