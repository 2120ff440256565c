/*
 * Fills the phone's chat app: messages and day dividers are spawned from templates under list
 * parents, and each spawned entry sets its own labels. The screen itself switches between the list
 * of chats and an open chat by activating the chat's header and body. Opening the app clears the
 * notification dots and goes back to the list; OpenChatGeneral then shows the general chat.
 * Creating entries is independent of what is open, so messages can arrive while no chat is on
 * show.
 */
#include "ui/phone/SmartphoneChatScreen.h"

#include "engine/Engine.h"
#include "engine/widgets/ImageBox.h"
#include "ui/notices/Notices.h"
#include "ui/text/LanguageText.h"

namespace varuk {

void UISmartphoneNotificationChat::Describe(Type<UISmartphoneNotificationChat>& type) {
    type.Field("chatUserIcon", &UISmartphoneNotificationChat::chatUserIcon).Required();
    type.Field("messageIcon", &UISmartphoneNotificationChat::messageIcon).Required();
    type.Field("messageText", &UISmartphoneNotificationChat::messageText).Required();
    type.Field("timeText", &UISmartphoneNotificationChat::timeText).Required();
}
VARUK_REGISTER(UISmartphoneNotificationChat);

void UISmartphoneNotificationChat::SetChat(const Sprite* user, const Sprite* img, std::string_view messageID,
                                           std::string_view time, const Substitutes& substituteText) {
    chatUserIcon->SetSprite(user);
    // The whole image object is switched, so a message without a picture shows no empty box.
    messageIcon->GetObject().SetActive(img != nullptr);
    if (img) messageIcon->SetSprite(img);
    // The message is a text ID with substitutes, while the time is shown exactly as the caller
    // wrote it.
    messageText->SetStringIDText(messageID, substituteText);
    timeText->SetPlainText(time);
}

void UISmartphoneNotificationDivider::Describe(Type<UISmartphoneNotificationDivider>& type) {
    type.Field("dayText", &UISmartphoneNotificationDivider::dayText).Required();
}
VARUK_REGISTER(UISmartphoneNotificationDivider);

void UISmartphoneNotificationDivider::SetDay(int day) {
    // Reads the label's own ID back and sets it again with the day filled in, so the wording stays
    // in content; for day 3, "{value}" becomes 3.
    dayText->SetStringIDText(dayText->StringID(), {{"{value}", day}});
}

void SmartphoneChatScreen::Describe(Type<SmartphoneChatScreen>& type) {
    type.Base<PanelScreen>();
    // Both dot lists may be left empty, in which case the loops over them do nothing.
    type.Field("generalNotification", &SmartphoneChatScreen::generalNotification);
    type.Field("deliveryNotification", &SmartphoneChatScreen::deliveryNotification);
    type.Field("generalIcon", &SmartphoneChatScreen::generalIcon).Required();
    type.Field("warningIcon", &SmartphoneChatScreen::warningIcon).Required();
    type.Field("topChatParent", &SmartphoneChatScreen::topChatParent).Required();
    type.Field("chatIcon", &SmartphoneChatScreen::chatIcon).Required();
    type.Field("userNameText", &SmartphoneChatScreen::userNameText).Required();
    type.Field("statusText", &SmartphoneChatScreen::statusText).Required();
    type.Field("isiChatParent", &SmartphoneChatScreen::isiChatParent).Required();
    type.Field("generalParent", &SmartphoneChatScreen::generalParent).Required();
    type.Field("generalSpawn", &SmartphoneChatScreen::generalSpawn).Required();
    type.Field("deliverySpawn", &SmartphoneChatScreen::deliverySpawn).Required();
    type.Field("chatTemplate", &SmartphoneChatScreen::chatTemplate).Required();
    type.Field("dividerTemplate", &SmartphoneChatScreen::dividerTemplate).Required();
    // Optional, so it is tested before use, unlike the required handles above.
    type.Field("noChatInfo", &SmartphoneChatScreen::noChatInfo);
    type.Operation("OpenChatGeneral", &SmartphoneChatScreen::OpenChatGeneral);
    type.Operation("DeactivateNotification", &SmartphoneChatScreen::DeactivateNotification);
}
VARUK_REGISTER(SmartphoneChatScreen);

// Starts with no chat open, whatever state the two objects were saved in.
void SmartphoneChatScreen::OnCreate() {
    topChatParent->SetActive(false);
    isiChatParent->SetActive(false);
}

void SmartphoneChatScreen::OnOpen() {
    // Opening the app counts as seeing the notifications, even before a chat is chosen.
    DeactivateNotification();
    // The header and the body are hidden together, so the app comes back to its list and not to
    // the chat that was open last time.
    topChatParent->SetActive(false);
    isiChatParent->SetActive(false);
}

void SmartphoneChatScreen::OpenChatGeneral() {
    isiChatParent->SetActive(true);
    topChatParent->SetActive(true);
    // The header is filled on each opening, since its icon and labels are set through
    // SetTopIsiChat and not fixed to one chat.
    SetTopIsiChat(generalIcon, GENERAL_ID, STATUS_GENERAL_ID);
    generalParent->SetActive(true);
}

void SmartphoneChatScreen::ActivateNotification(bool isChatGeneral) {
    // The flag lights one list and darkens the other, so a new general notification also puts out
    // the delivery dots, and the other way round.
    for (const auto& dot : generalNotification) dot->SetActive(isChatGeneral);
    for (const auto& dot : deliveryNotification) dot->SetActive(!isChatGeneral);
}

void SmartphoneChatScreen::DeactivateNotification() {
    for (const auto& dot : generalNotification) dot->SetActive(false);
    for (const auto& dot : deliveryNotification) dot->SetActive(false);
}

// The name and the status are text IDs, not finished text; the constants in the class are meant
// for these two arguments.
void SmartphoneChatScreen::SetTopIsiChat(const Sprite* icon, std::string_view nameID,
                                         std::string_view statusID) {
    chatIcon->SetSprite(icon);
    userNameText->SetStringIDText(nameID);
    statusText->SetStringIDText(statusID);
}

void SmartphoneChatScreen::CreateChat(std::string_view id, std::string_view time, const Sprite* sprite,
                                      PopUpType type, const Substitutes& substituteText) {
    // Hidden from the first message on; nothing in this class brings it back, not even reopening
    // the app.
    if (noChatInfo) noChatInfo->SetActive(false);
    Object& entry = chatTemplate->Spawn({.parent = generalSpawn.Get()});
    // Only a warning gets the warning icon; every other type falls back to the general one. The
    // type changes the icon alone: the entry goes into the general list either way.
    entry.Get<UISmartphoneNotificationChat>()->SetChat(type == PopUpType::Warning ? warningIcon : generalIcon,
                                                       sprite, id, time, substituteText);
}

void SmartphoneChatScreen::CreateDayDivider(bool isGeneral, int day) {
    // Unlike messages, a divider can go into either list, so the caller has to say which chat the
    // new day belongs to.
    Object& divider = dividerTemplate->Spawn({.parent = (isGeneral ? generalSpawn : deliverySpawn).Get()});
    divider.Get<UISmartphoneNotificationDivider>()->SetDay(day);
}

}  // namespace varuk
