#pragma once

#include <string>

// Relative paths of the files that ship beside the library, from the ids and short names
// the tables and the code use. Every path is looked up through the search paths, so the
// update folder shadows the package.
class ResourceUtils {
public:
    static std::string getSmallIconPath(int id);
    static std::string getSmallIconPath(const std::string& name);
    static std::string getCornerIconPatn(const std::string& name);
    static std::string getHalfCardPath(int id);
    static std::string getHeroCompleteCardPath(int id);
    static std::string getHeroCardPath(int id);
    static std::string getHeroChipPath(int id);
    static std::string getFateIconPath(int id);
    static std::string getStarSpritePath(int id);
    static std::string getMazeIconPath(int id);
    static std::string getFighterSkeletonPath(int id);
    static std::string getSkillSkeletonPath(int id);
    static std::string getFightBgPath(int id);
    static std::string getUIPath(const std::string& name);
    static std::string getFightSkillText(int id);
    static std::string getFightTipsText(int id);
    static std::string getGuideResPath(const std::string& name);
    static std::string getChatNpcPath(int id);
    static std::string getTaskIconPath(int id);
    static std::string getIconGlobalPath(const std::string& name);
    static std::string getIconJobPath(const std::string& name);
    static std::string getNickNamePath(int id);
    static std::string getSoundMusicPath(const std::string& name);
    static std::string getSoundEffectPath(const std::string& name);
    static std::string getStarCampPathById(int id);
    static std::string getStarCampPathByStr(const std::string& name);
    static std::string getStarCampDiPathById(int id);
    static std::string getStarCampDiPathByStr(const std::string& name);
    static std::string getStarCampBuffPathById(int id);
    static std::string getHeroTalentPath(int id);
};
