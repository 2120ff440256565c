#pragma once

#include <functional>

#include "core/foundation/Singleton.h"
#include "core/game/Currency.h"
#include "engine/scene/Event.h"

namespace varuk {

class AudioSource;
class Camera;
class Light;
class Sprite;
struct LiveData;

enum class BGMAreaEnum { NoBGM, Default, Rumah, KotaWarnetLamaCh2Sad, KotaWarnetLama };

struct AreaBGM {
    static void Describe(Type<AreaBGM>& type);

    BGMAreaEnum areaEnum = BGMAreaEnum::Default;
    std::string bgmDayAudioID;
    std::string bgmNightAudioID;
};

/// The hub of a game scene: loads its managers in order, holds the wallets, autosaves and picks the music.
class GameManager : public SceneInstance<GameManager> {
public:
    /// As an amount to format, the wallet's balance.
    static constexpr float kBalance = -1;

    static void Describe(Type<GameManager>& type);

    /// Calls back once the scene has its saved state; at once if it has. Not at all if the owner is gone by
    /// then.
    static void WaitUntilInitialize(const Lifetime* owner, std::function<void()> callback);
    /// The same, for the loading screen to start closing.
    static void WaitUntilFinishLoadingScene(const Lifetime* owner, std::function<void()> callback);
    /// The scene's game manager, if there is one and it has loaded.
    static Handle<GameManager> Loaded();
    bool IsFinishLoading() const { return isFinishLoading; }

    // Money; in GameManagerMoney.cpp.

    float GetCurrency(MoneyType type) const { return WalletOf(type).balance; }
    /// Raises the change event and marks the save, also for the same value.
    void SetCurrency(MoneyType type, float balance);
    /// A negative amount is paid if the wallet holds it.
    void AddCurrency(MoneyType type, float amount, GainOptions options = {});
    /// Both tell whether it was paid. The amount's sign is ignored.
    bool ReduceCurrency(MoneyType type, float amount, PaymentOptions options = {});
    bool ReduceCurrency(const Cost& cost, PurchaseOptions options = {});
    const Sprite* GetSpriteCurrency(MoneyType type) const { return WalletOf(type).sprite; }
    Color GetCurrencyColor(MoneyType type) const { return WalletOf(type).color; }
    std::string GetFormattedCurrency(MoneyType type, float money, CurrencyFormat format = {}) const;
    /// With the new balance.
    Event<float>& OnCurrencyChange(MoneyType type) { return WalletOf(type).onChange; }
    /// With the Kp that were paid, as a whole number.
    Event<int> onMoneySpent;
    void SaveWallets(LiveData& data) const;

    // Music.

    /// Starts with the scene's default area.
    void StartAreaMusic();
    void PlaySceneBGM();
    void EnterBGMArea(BGMAreaEnum area);
    void ExitBGMArea(BGMAreaEnum area);
    /// For the clock to call as day or night begins.
    void SetNight(bool value);

    void ResetAutoSaveTimer() { autoSaveTimer = 0; }
    Handle<Object> GetPlayerSpawnPos() const { return spawnPointPlayerRumah; }

    // What the whole scene shares.

    Color pickableOutlineColor = kWhite;
    float pickableOutlineWidth = 2;
    Color interactionOutlineColor = kWhite;
    float interactionOutlineWidth = 2;
    Color onScreenIndicatorMarkerMainQuestColor;
    Color onScreenIndicatorMarkerSideQuestColor;
    Color onScreenIndicatorMarkerChallengeColor;
    /// What the graphics settings switch.
    Handle<Object> postProcessVolume;
    std::vector<Handle<Camera>> cameras;
    std::vector<Handle<Light>> lights;
    /// The radio, which pauses with the music.
    Handle<AudioSource> bgm3D;
    bool isRadioPlayingBefore = false;
    /// While set, the story has the music and areas leave it alone.
    bool overrideBGM = false;
    /// A thug has turned hostile.
    bool isPremanWild = false;
    /// Tip boosts left.
    int boostTip = 0;
    Event<> OnPlayerSleep;
    /// With the key of the exclusive unlock.
    Event<const std::string&> onUnlockPurchased;

private:
    struct Wallet {
        static void Describe(Type<Wallet>& type);

        const Sprite* sprite = nullptr;
        Color color;
        Event<float> onChange;
        float balance = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    void Initialize();
    void LoadWallets(const LiveData& data);
    static Routine CallWhen(std::function<bool()> condition, Handle<const Lifetime> owner,
                            std::function<void()> callback);
    Wallet& WalletOf(MoneyType type) { return const_cast<Wallet&>(std::as_const(*this).WalletOf(type)); }
    const Wallet& WalletOf(MoneyType type) const;

    Wallet moneyKp;
    Wallet moneyCrystal;
    Wallet moneyTicket;
    Wallet moneyCoin;
    std::vector<AreaBGM> areaBGMList;
    BGMAreaEnum thisSceneDefaultBGMArea = BGMAreaEnum::Default;
    Handle<Object> spawnPointPlayerRumah;
    float autoSaveDelay = 60;

    bool isFinishLoading = false;
    float autoSaveTimer = 0;
    BGMAreaEnum currBGMAreaEnum = BGMAreaEnum::NoBGM;
    bool isNight = false;
};

}  // namespace varuk
