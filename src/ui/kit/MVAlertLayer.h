#pragma once

#include "engine/input/Menu.h"

namespace morvek {

class MVAlertLayer;

class MVAlertLayerDelegate {
public:
    virtual ~MVAlertLayerDelegate() = default;
    /// `index` is MVAlertLayer::kNo or kYes. A tap outside the box closes it without an answer.
    virtual void alertLayerDidPressedButtonIndex(MVAlertLayer* alert, int index) = 0;
};

/// A question with a no and a yes button. It is asked once and removes itself.
class MVAlertLayer : public engine::Layer {
public:
    enum Answer { kNo, kYes };
    static constexpr int kDefaultTag = 2333;

    static MVAlertLayer* create(const std::string& message) {
        return engine::makeWith<MVAlertLayer>(&MVAlertLayer::initWithMessage, message);
    }
    bool initWithMessage(const std::string& message);

    /// Both are refused while the entrance or the exit runs.
    void showInNode(engine::Node* parent, int tag = kDefaultTag);
    void dismiss();

    MVAlertLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(MVAlertLayerDelegate* newDelegate) { delegate = newDelegate; }
    void setCanTouchToDismiss(bool can) { canTouchToDismiss = can; }
    bool getIsDismiss() const { return isDismiss; }
    bool getIsShow() const { return isShow; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static void loadResources();
    static void unloadResources();
    static engine::Node* buttonNode(const std::string& textFrame);

    engine::MenuItem* addButton(Answer answer, const char* caption, float offset);
    void buttonAction(Answer answer);
    void didShow();
    void didDismiss();

    MVAlertLayerDelegate* delegate = nullptr;
    bool isDismiss = false;
    bool isShow = false;
    bool canTouchToDismiss = true;
    engine::ColorLayer* shade = nullptr;
    engine::Node* boxNode = nullptr;
    engine::Menu* menu = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::MenuItem* noItem = nullptr;
    engine::MenuItem* yesItem = nullptr;
};

}  // namespace morvek
