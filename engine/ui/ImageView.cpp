#include "engine/ui/ImageView.h"

#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

ImageView* ImageView::create() { return createInitialised(new ImageView()); }

ImageView* ImageView::create(const std::string& imageFileName, TextureResType type) {
    ImageView* image = create();
    if (image != nullptr) image->loadTexture(imageFileName, type);
    return image;
}

ImageView::~ImageView() {
    if (renderer_ != nullptr) renderer_->release();
}

bool ImageView::init() {
    renderer_ = Sprite::create();
    if (renderer_ == nullptr) return false;
    renderer_->retain();
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& fileName, TextureResType type) {
    texture_ = fileName;
    textureType_ = type;
    textureSize_ = PictureSize::of(fileName, type == TextureResType::PLIST);
    renderer_->setSpriteFrame(PictureSize::frameOf(fileName, type == TextureResType::PLIST));
    updateContentSizeWithRendererSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

bool ImageView::isGrey() const { return renderer_->isGrey(); }

void ImageView::onSizeChanged() {
    if (renderer_ != nullptr) renderer_->setContentSize(getContentSize());
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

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
