/*
 * Shows one picture through an inner sprite that the widget retains itself. A load records the
 * name, the kind, the picture's size and two generation numbers; a later request is first compared
 * with that record, and only a difference brings a new frame. Both ways end by updating the
 * content size, and size changes are handed on to the sprite, so the sprite follows the widget.
 * Copying from a model goes through the same load.
 */
#include "engine/ui/ImageView.h"

#include <optional>

#include "engine/CreateHelper.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() { return createInitialised(new ImageView()); }

ImageView* ImageView::create(const std::string& imageFileName, TextureResType type) {
    ImageView* image = create();
    if (image != nullptr) image->loadTexture(imageFileName, type);
    return image;
}

// The sprite is null here when init() failed to make one. Otherwise this gives back the reference
// init() took.
ImageView::~ImageView() {
    if (renderer_ != nullptr) renderer_->release();
}

// If Widget::init() fails, the sprite stays retained in renderer_ and the destructor releases it,
// so no clean-up is needed on that path.
bool ImageView::init() {
    renderer_ = Sprite::create();
    if (renderer_ == nullptr) return false;
    renderer_->retain();
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& fileName, TextureResType type) {
    // Screens set the same picture again with every redraw: the shown frame stays while it
    // is what a new load would find.
    if (stillShows(fileName, type)) {
        // Without a load the size still comes from the shown frame, and the content size is worked
        // out again from it.
        textureSize_ = renderer_->getSpriteFrame()->getOriginalSize();
        updateContentSizeWithRendererSize();
        return;
    }
    texture_ = fileName;
    textureType_ = type;
    const bool spriteFrame = type == TextureResType::PLIST;
    SpriteFrame* frame = PictureSize::frameOf(fileName, spriteFrame);
    // A local file's frame has read its header already: the file is looked up once.
    textureSize_ = frame != nullptr && !spriteFrame ? frame->getOriginalSize() : PictureSize::of(fileName, spriteFrame);
    renderer_->setSpriteFrame(frame);
    // These numbers are noted with the frame. Once either generation moves on, stillShows()
    // refuses the shortcut and the next request loads anew.
    shownLookup_ = FileUtils::getInstance()->lookupGeneration();
    shownCache_ = TextureCache::generation();
    updateContentSizeWithRendererSize();
}

bool ImageView::stillShows(const std::string& fileName, TextureResType type) const {
    // Sheet frames come and go with the frame cache, and an absolute path is checked on the
    // disk with each lookup: both are loaded anew.
    if (type != TextureResType::LOCAL || textureType_ != type || fileName != texture_) return false;
    if (fileName.empty() || fileName[0] == '/') return false;
    const SpriteFrame* frame = renderer_->getSpriteFrame();
    // getVirtualRenderer() hands the sprite out, so it may hold a frame that was not set here;
    // texture_ alone does not prove what is shown.
    if (frame == nullptr || frame->getTextureFile() != fileName) return false;
    if (shownLookup_ != FileUtils::getInstance()->lookupGeneration() || shownCache_ != TextureCache::generation())
        return false;
    // The picture must still be cached with the pixel size the frame was made for: a frame of 64
    // by 64 against a cached 128 by 64 means a new load.
    const std::optional<PictureInfo> cached = TextureCache::getInstance()->cachedPicture(frame->getTextureFullPath());
    return cached && Size(static_cast<float>(cached->width), static_cast<float>(cached->height)) ==
                         frame->getOriginalSizeInPixels();
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

bool ImageView::isGrey() const { return renderer_->isGrey(); }

// Can run before init() has made the sprite, hence the null check.
void ImageView::onSizeChanged() {
    if (renderer_ != nullptr) renderer_->setContentSize(getContentSize());
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

// A model of another kind leaves this image as it is. The grey and blend settings live on the
// sprite, so they are copied from sprite to sprite.
void ImageView::copySpecialProperties(const Widget* model) {
    const ImageView* image = dynamic_cast<const ImageView*>(model);
    if (image == nullptr) return;
    loadTexture(image->texture_, image->textureType_);
    scale9_ = image->scale9_;
    capInsets_ = image->capInsets_;
    renderer_->setGrey(image->isGrey());
    renderer_->setBlendFunc(image->renderer_->getBlendFunc());
}

void ImageView::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!texture_.empty()) out["texture"] = texture_;
    if (isGrey()) out["grey"] = true;
}

}  // namespace ui
}  // namespace engine
