#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/bank/InvestmentLog.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Project::Scripts::Economy {

// The bank's content: invest an amount for a term, and the portfolio that pays out
// matured investments. Amounts, payouts and maturity are decided by BankRules.
class BankController : public engine::Component {
    PARLOR_COMPONENT(BankController)
public:
    engine::Ref<engine::InputField> principalTxt;
    engine::Ref<engine::Dropdown> tenureSelect;
    engine::Ref<engine::Text> interestTxt, totalTxt, coinsTxt;
    engine::Ref<engine::GameObject> portfolio;
    engine::Prefab logPrefab;
    engine::Ref<engine::GameObject> logContainer;
    engine::Ref<engine::GameObject> help;
    InvestmentLogs logs;
    int32_t totalWithdrawalAmount = 0;

    void OnPrincipalChanged();
    void OnTenureChanged(int index);
    void Refresh();
    void AddInvestment();
    void OnDashboardClick();
    void OnDashboardClose();
    void OnWithdrawClick();
    void OnHelpClick();
    void OnHelpClose();
    void OnBack();

    // The number in the amount field (0 when empty), written back in its plain form.
    int32_t PrincipalAmount();
    int32_t SelectedTenure() const;

    void Start() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    void ShowBalance();
    void ClearRows();
    void ConfirmInvestment(int32_t principal, int32_t tenure);
    // The entries the last portfolio opening counted as matured.
    std::vector<InvestmentLog> matured_;
};

}  // namespace Project::Scripts::Economy
