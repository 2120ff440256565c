#pragma once

#include "core/texts/SubstituteText.h"
#include "ui/screens/PanelScreen.h"

namespace varuk {

class ImageBox;
class LanguageText;
class Sprite;
class Template;
enum class PopUpType;

/// One message of the phone's chat.
class UISmartphoneNotificationChat : public Component {
public:
    static void Describe(Type<UISmartphoneNotificationChat>& type);

    /// Without a picture, the message's image is hidden.
    void SetChat(const Sprite* user, const Sprite* img, std::string_view messageID, std::string_view time,
                 const Substitutes& substituteText = {});

private:
    Handle<ImageBox> chatUserIcon;
    Handle<ImageBox> messageIcon;
    Handle<LanguageText> messageText;
    Handle<LanguageText> timeText;
};

/// Separates the days of a chat. Its label's text has "{value}" for the day.
class UISmartphoneNotificationDivider : public Component {
public:
    static void Describe(Type<UISmartphoneNotificationDivider>& type);

    void SetDay(int day);

private:
    Handle<LanguageText> dayText;
};

/// The chat app: a list of chats, and the open one's messages.
class SmartphoneChatScreen : public PanelScreen {
public:
    static void Describe(Type<SmartphoneChatScreen>& type);

    static constexpr const char* GENERAL_ID = "smartphone-chat-notif";
    static constexpr const char* IMPORTANT_ID = "smartphone-chat-important";
    static constexpr const char* DELIVERY_ID = "smartphone-chat-delivery";
    static constexpr const char* STATUS_GENERAL_ID = "smartphone-notif-status";
    static constexpr const char* STATUS_IMPORTANT_ID = "smartphone-notif-important";
    static constexpr const char* STATUS_DELIVERY_ID = "smartphone-notif-delivery";

    void OpenChatGeneral();
    /// Shows the red dots of one chat, and hides the other's.
    void ActivateNotification(bool isChatGeneral);
    void DeactivateNotification();
    void SetTopIsiChat(const Sprite* icon, std::string_view nameID, std::string_view statusID);
    void CreateChat(std::string_view id, std::string_view time, const Sprite* sprite, PopUpType type,
                    const Substitutes& substituteText = {});
    void CreateDayDivider(bool isGeneral, int day);

private:
    void OnCreate() override;
    void OnOpen() override;

    std::vector<Handle<Object>> generalNotification;
    std::vector<Handle<Object>> deliveryNotification;
    const Sprite* generalIcon = nullptr;
    const Sprite* warningIcon = nullptr;
    Handle<Object> topChatParent;
    Handle<ImageBox> chatIcon;
    Handle<LanguageText> userNameText;
    Handle<LanguageText> statusText;
    Handle<Object> isiChatParent;
    Handle<Object> generalParent;
    Handle<Object> generalSpawn;
    Handle<Object> deliverySpawn;
    const Template* chatTemplate = nullptr;
    const Template* dividerTemplate = nullptr;
    /// Says that there is nothing yet, until the first message.
    Handle<Object> noChatInfo;
};

}  // namespace varuk
