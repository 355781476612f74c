#pragma once

#include <json/json.h>

#include <memory>

#include "Communication/ICommListener.h"
#include "FightModule/FightType.h"
#include "Utils/Model/SingleInstance.h"

class Fighter;
class IFightSettlement;
struct tagSettlementInfo;

// The battle's link to the game server. It asks for a fight of every type, turns the
// fight-start reply into the fight model's fighters, reports a fight's outcome and hands
// the server's settlement to the battle scene that waits for it.
class FightController : public ICommListener, public SingleInstance<FightController> {
public:
    static constexpr int kPveFight = 14002;
    static constexpr int kPveSettlement = 14003;
    static constexpr int kPvpFight = 14010;
    static constexpr int kPvpSettlement = 14011;
    static constexpr int kTowerFight = 14015;
    static constexpr int kTowerSettlement = 14016;
    static constexpr int kTrailFight = 14035;
    static constexpr int kTrailSettlement = 14036;
    static constexpr int kCommonFight = 14040;
    static constexpr int kRobFight = 14043;
    static constexpr int kRobSettlement = 14044;
    static constexpr int kActivityFight = 14061;
    static constexpr int kActivitySettlement = 14062;
    static constexpr int kBossFight = 17002;
    static constexpr int kBossSettlement = 17003;
    static constexpr int kGroupBossFight = 30026;
    static constexpr int kGroupBossSettlement = 30027;

    // Past the link's own time-out and its one resend.
    static constexpr float kSettlementWaitSeconds = 45.0f;
    static constexpr int kTextNoAnswer = 10086;
    static constexpr int kTextUnreadable = 10255;
    // While this tutorial step runs, no gift offer interrupts it.
    static constexpr int kGuideFightEnd = 10024;

    // A chapter barrier, an activity barrier, a tower floor: each sends the line-up.
    // Nothing goes out (logged) unless the line-up holds nine slots.
    static void sendPVEFightMsg(int barrierId);
    static void sendActivityFightMsg(int barrierId);
    static void sendTowerFightMsg(int barrierId);
    // The trial line-up was uploaded before: only the level goes.
    static void sendTrailFightMsg(int level);

    // The tutorial's, the treasure map's and the maze's fights.
    void sendCommonFightMsg(int fightId);
    void sendRobFightMsg(int enemyId);
    void sendPVPFightMsg(int enemyOrderNum, int myOrderNum, int enemyId);
    void sendBossFightMsg(int bossId);
    void sendGroupBossFightMsg();

    void onRecvMessage(int command, const char* json) override;

    // The fight-start reply of `command`; true when refused or unreadable, after which the
    // player is led back to the main city.
    bool parseFightData(int command, const char* text);
    // A side object: its skill points, first-move value and fighter array.
    void parseHeroList(const Json::Value& side);
    void praseMonsterList(const Json::Value& side);
    // The fighters that join a side in a later round.
    void parseAssistList(const Json::Value& assist);
    void parseFighter(const Json::Value& object, Fighter* fighter);

    // The settlement request of a fight type: its command (0 when the type sends none this
    // way) and the body filled in; what the two calls below send.
    static int settlementBody(FIGHT_TYPE type, int id, int stars, Json::Value& body);
    static int bossSettlementBody(int succFlag, int bossId, int totalDam, FIGHT_TYPE type, Json::Value& body);
    // Reports the outcome of a fight the battle scene `scene` ran; the scene waits for the
    // settlement. Maze and tutorial fights settle locally: nothing is sent.
    void handleSettlement(FIGHT_TYPE type, int id, int stars, IFightSettlement* scene);
    // The world boss (its reply replaces the scene, which is not kept) and the guild boss.
    void setBossFightSettlement(int succFlag, int bossId, int totalDam, FIGHT_TYPE type, IFightSettlement* scene);

    // Settlement replies: each is true only for a refused reply.
    bool parseSettlementConfirm(int command, const char* text);
    bool parseTowerSettlement(const char* text);
    bool parsePvpSettlementConfirm(const char* text);
    bool parseTrailSettlement(const char* text);
    bool parseRobSettlement(const char* text);
    bool parseBossSettlement(const char* text);
    bool parseGroupBossSettlement(const char* text);

    // The scene waiting for a settlement, if any.
    IFightSettlement* getSceneFight() const { return m_pSceneFight; }
    // The settlement command awaited, 0 for none.
    int getPendingSettlement() const { return mPendingSettlement; }
    // A scene that goes away is never called back.
    void forgetScene(IFightSettlement* scene);
    // The scene behind a failure message, once: its confirm leaves it.
    IFightSettlement* takeStrandedScene();

private:
    friend class SingleInstance<FightController>;
    class WaitClock;
    enum class Read { Accepted, Refused, Unreadable };

    FightController();
    ~FightController() override;

    static void sendLineUpFight(int command, int barrierId);

    // Fighters of one array for one side; a position outside the grid or taken in the array
    // is left out, since the views index their per-side tables by it.
    template <typename Add>
    void parseFighters(const Json::Value& list, int side, Add add);
    // The message of a failed start, then the way back to the main city.
    void failFightStart(const std::string& message);

    void sendSettlement(int command, const Json::Value& body);
    bool waitsFor(int command) const { return mPendingSettlement == command; }
    // Parses a settlement reply. While `command` is awaited a refused or unreadable reply
    // fails the settlement; otherwise a refusal shows its plain message.
    Read readSettlement(int command, const char* text, Json::Value& root);
    // The scene waiting for `command`'s record, which it takes; the wait ends.
    IFightSettlement* takeScene(int command);
    void endWait();
    // One message whose confirm leaves the battle (for the world boss: opens its scene).
    void failSettlement(const std::string& message);
    void onWaitTimedOut();

    IFightSettlement* m_pSceneFight = nullptr;
    int mPendingSettlement = 0;
    // The scene behind a failure message, left when the player confirms it.
    IFightSettlement* mStrandedScene = nullptr;
    std::unique_ptr<WaitClock> mWaitClock;
};
