#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The player's line-up: hero ids in slot order, as the login gives it.
class FormationModel : public Observable, public SingleInstance<FormationModel> {
public:
    void setFormation(std::vector<int> heroIds);
    const std::vector<int>& getFormation() const { return mFormation; }

private:
    friend class SingleInstance<FormationModel>;
    FormationModel() = default;

    std::vector<int> mFormation;
};
