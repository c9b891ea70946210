#include "framework/ads/SdkAdDelegate.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/core/VQXManager.h"

namespace VQX::Ads {

using Core::VQXManager;

std::string SdkAdDelegate::NetworkName() { return Sdk::AdSdk::Shared().NetworkName(); }

void SdkAdDelegate::LogInfo(const std::string& text) { engine::Log::Info(NetworkName() + " >> " + text); }

void SdkAdDelegate::LogError(const std::string& text) { engine::Log::Error(NetworkName() + " >> " + text); }

const char* SdkAdDelegate::Title() const { return kind_ == Sdk::AdKind::Interstitial ? "Interstitial" : "Rewarded"; }

bool SdkAdDelegate::IsReady() const { return ad_ && ad_->CanShowAd(); }

void SdkAdDelegate::LoadAd() {
    if (State() != AdDelegateState::Free) return;  // a load is pending, an ad waits, or an ad is showing
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    LogInfo(std::string("Loading ") + (kind_ == Sdk::AdKind::Interstitial ? "interstitial" : "rewarded") + " ad.");
    SetState(AdDelegateState::Loading);
    std::weak_ptr<AdDelegate> weak = weak_from_this();
    // Loading is set before the request, so an SDK that answers inside Load still leaves the right state.
    try {
        Sdk::AdSdk::Shared().Load(kind_, placement, Sdk::AdRequest{},
                                  [weak](std::shared_ptr<Sdk::FullScreenAd> ad, std::optional<Sdk::AdError> error) {
                                      VQXManager::RunOnMainThread([weak, ad, error] {
                                          if (auto self = std::static_pointer_cast<SdkAdDelegate>(weak.lock()))
                                              self->OnLoaded(ad, error);
                                      });
                                  });
    } catch (...) {
        SetState(AdDelegateState::Free);
        throw;
    }
}

void SdkAdDelegate::OnLoaded(std::shared_ptr<Sdk::FullScreenAd> ad, std::optional<Sdk::AdError> error) {
    if (error || !ad) {
        std::string message = error ? error->GetMessage() : std::string("no ad");
        LogError(std::string(kind_ == Sdk::AdKind::Interstitial ? "interstitial" : "rewarded") +
                 " ad failed to load an ad with error : " + message);
        // Free again, so the loading loop asks once more on its next tick instead of giving up for good.
        SetState(AdDelegateState::Free);
        return;
    }
    LogInfo(std::string(Title()) + " ad loaded with response : " + ad->GetResponseInfo());
    ad_ = ad;
    std::weak_ptr<AdDelegate> weak = weak_from_this();
    std::weak_ptr<Sdk::FullScreenAd> weakAd = ad;
    // Events of an ad this slot no longer holds are ignored, so a late event cannot free a newer show.
    auto current = [weak, weakAd]() -> std::shared_ptr<SdkAdDelegate> {
        auto self = std::static_pointer_cast<SdkAdDelegate>(weak.lock());
        auto a = weakAd.lock();
        return self && a && self->ad_ == a ? self : nullptr;
    };
    ad->OnAdFullScreenContentClosed = [current] {
        VQXManager::RunOnMainThread([current] {
            if (auto self = current()) {
                self->LogInfo(std::string(self->Title()) + " Ad closed.");
                self->SetState(AdDelegateState::Free);
            }
        });
    };
    ad->OnAdFullScreenContentFailed = [current](const Sdk::AdError& err) {
        VQXManager::RunOnMainThread([current, err] {
            if (auto self = current()) {
                self->LogError(std::string(self->Title()) + " ad failed to open with error : " + err.GetMessage());
                self->SetState(AdDelegateState::Free);
            }
        });
    };
}

void SdkAdDelegate::LoadAdGuarded() {
    try {
        LoadAd();
    } catch (const std::exception& e) {
        LogError(std::string("Exception in LoadAd : ") + e.what());
    } catch (...) {
        LogError("Exception in LoadAd : unknown");
    }
}

}  // namespace VQX::Ads
