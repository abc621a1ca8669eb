#pragma once

#include "core/Callbacks.h"
#include "state/services/PlatformAds.h"
#include "state/services/PlatformEngineAnalytics.h"
#include "state/services/PlatformEventLog.h"
#include "state/services/PlatformFacebook.h"
#include "state/services/PlatformSocial.h"

// The one door to the outside services other than the backend: adverts, sign-in, achievements and
// analytics.
class PlatformManager : public Component {
public:
    static void Initialize();

    // Answers true once the reward is earned and false when no advert can be shown. An advert that the
    // player closes early gives no answer.
    static void ShowRewardAds(PlatformCallback callback);
    static void ShowBannerAds();
    static void HideBannerAds();

    static PlatformEventLog& EventLog() { return _eventLog; }
    static PlatformFacebook& Facebook() { return _facebook; }
    static PlatformSocial& Social() { return _social; }
    static PlatformEngineAnalytics& Analytics() { return _analytics; }

private:
    void Start() override;

    static inline PlatformManager* _instance = nullptr;
    static inline PlatformEventLog _eventLog;
    static inline PlatformFacebook _facebook;
    static inline PlatformAds _primaryAds;
    static inline PlatformAds _secondaryAds;
    static inline PlatformSocial _social;
    static inline PlatformEngineAnalytics _analytics;
};
