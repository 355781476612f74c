/*
 * Turns ids and short names into relative file paths by putting a fixed folder or file-name prefix
 * before them and a fixed ending after them. The methods hold no state and share one helper that
 * joins the three parts. Nothing here looks at the disk, so a path is returned whether or not the
 * file exists, and an unknown id shows up only when the path is used. Ids are written in plain
 * decimal without padding, which the file names have to match.
 */
#include "Utils/Screen/ResourceUtils.h"

namespace {

// Joins the parts as they are, adding no separator, so a prefix that names a folder must end in
// its own slash. The pointers must not be null.
std::string framed(const char* prefix, const std::string& name, const char* suffix) { return prefix + name + suffix; }

}  // namespace

std::string ResourceUtils::getSmallIconPath(int id) { return framed("Image/Icon/Small/", std::to_string(id), ".png"); }

// Same folder and ending as the overload for ids: the id 25 and the name "25" give the same path,
// Image/Icon/Small/25.png.
std::string ResourceUtils::getSmallIconPath(const std::string& name) {
    return framed("Image/Icon/Small/", name, ".png");
}

// Adds the .png itself, so a name passed with its extension would end in .png twice.
std::string ResourceUtils::getCornerIconPatn(const std::string& name) {
    return framed("Image/Icon/global/", name, ".png");
}

std::string ResourceUtils::getHalfCardPath(int id) {
    return framed("Image/Icon/halfcard/", std::to_string(id), ".png");
}

std::string ResourceUtils::getHeroCompleteCardPath(int id) {
    return framed("Image/Icon/integrityCard/", std::to_string(id), ".png");
}

std::string ResourceUtils::getHeroCardPath(int id) { return framed("Image/Icon/newcard/", std::to_string(id), ".png"); }

std::string ResourceUtils::getHeroChipPath(int id) { return framed("Image/Icon/shop/", std::to_string(id), ".png"); }

std::string ResourceUtils::getFateIconPath(int id) { return framed("Image/Icon/Fate/", std::to_string(id), ".png"); }

std::string ResourceUtils::getStarSpritePath(int id) { return framed("Image/Icon/star/", std::to_string(id), ".png"); }

std::string ResourceUtils::getMazeIconPath(int id) { return framed("Image/Icon/maze/", std::to_string(id), ".png"); }

// Gives a folder, not a file: id 12 becomes Image/HeroAction/12/, and the trailing slash lets a
// caller append a file name directly.
std::string ResourceUtils::getFighterSkeletonPath(int id) {
    return framed("Image/HeroAction/", std::to_string(id), "/");
}

std::string ResourceUtils::getSkillSkeletonPath(int id) { return framed("Image/HeroEffect/", std::to_string(id), "/"); }

// The id is joined to the folder's own name, so id 3 gives Image/Fight/FightBg3/ and not a folder
// 3 inside FightBg.
std::string ResourceUtils::getFightBgPath(int id) { return framed("Image/Fight/FightBg", std::to_string(id), "/"); }

// ResourceLoader::addAsyncUIRes appends the same name and a number to this folder, so it relies on
// the closing slash.
std::string ResourceUtils::getUIPath(const std::string& name) { return framed("Image/", name, "/"); }

std::string ResourceUtils::getFightSkillText(int id) {
    return framed("Image/Icon/fightSkill/", std::to_string(id), ".png");
}

std::string ResourceUtils::getFightTipsText(int id) {
    return framed("Image/Icon/fightInfo/", std::to_string(id), ".png");
}

std::string ResourceUtils::getGuideResPath(const std::string& name) {
    return framed("Image/UIguideChain1/", name, ".ExportJson");
}

std::string ResourceUtils::getChatNpcPath(int id) { return framed("Image/Icon/ChatNpc/", std::to_string(id), ".png"); }

std::string ResourceUtils::getTaskIconPath(int id) { return framed("Image/Icon/task/", std::to_string(id), ".png"); }

std::string ResourceUtils::getIconGlobalPath(const std::string& name) { return framed("Image/Icon/global/", name, ""); }

std::string ResourceUtils::getIconJobPath(const std::string& name) { return framed("Image/Icon/global/", name, ""); }

std::string ResourceUtils::getNickNamePath(int id) {
    return framed("Image/Icon/nickname/", std::to_string(id), ".png");
}

// Music and effects differ in both folder and extension, so a sound filed under the other kind is
// not found by its name alone.
std::string ResourceUtils::getSoundMusicPath(const std::string& name) { return framed("Sound/music/", name, ".mp3"); }

std::string ResourceUtils::getSoundEffectPath(const std::string& name) { return framed("Sound/effect/", name, ".ogg"); }

std::string ResourceUtils::getStarCampPathById(int id) {
    return framed("Image/Icon/xingpan/", std::to_string(id), ".png");
}

std::string ResourceUtils::getStarCampPathByStr(const std::string& name) {
    return framed("Image/Icon/xingpan/", name, ".png");
}

// The same folder as getStarCampPathById, but with a longer file-name prefix: id 4 gives
// btn_xingwei_4.png here, 4.png there, and img_xingwei_4.png from getStarCampBuffPathById.
std::string ResourceUtils::getStarCampDiPathById(int id) {
    return framed("Image/Icon/xingpan/btn_xingwei_", std::to_string(id), ".png");
}

std::string ResourceUtils::getStarCampDiPathByStr(const std::string& name) {
    return framed("Image/Icon/xingpan/btn_xingwei_", name, ".png");
}

std::string ResourceUtils::getStarCampBuffPathById(int id) {
    return framed("Image/Icon/xingpan/img_xingwei_", std::to_string(id), ".png");
}

std::string ResourceUtils::getHeroTalentPath(int id) {
    return framed("Image/Icon/global/img_zizhi_", std::to_string(id), ".png");
}
