#pragma once

#include <optional>

#include "model/grenzen.h"

namespace zw {

// A work budget of its own, units and CPU time, for work done outside a run or a line (evaluating
// formulas for a listing or for the drawing), so that it cannot freeze the window either. Inside a run
// or a line it changes nothing: the work and the time count for them. Afterwards the counter and the
// clock stand where they stood before.
class EigenesBudget {
public:
    EigenesBudget()
        : eigenes_(!grenzenState.budgetAktiv), vorher_(grenzenState.arbeit), uhrVorher_(grenzenState.uhr),
          schleifeVorher_(grenzenState.schleifeGelaufen) {
        if (!eigenes_) return;
        arbeitNeuBeginnen();
        wache_.emplace();
    }
    ~EigenesBudget() {
        if (!eigenes_) return;
        wache_.reset();
        grenzenState.arbeit = vorher_;
        grenzenState.uhr = uhrVorher_;
        grenzenState.schleifeGelaufen = schleifeVorher_;
    }
    EigenesBudget(const EigenesBudget&) = delete;
    EigenesBudget& operator=(const EigenesBudget&) = delete;

private:
    bool eigenes_;
    long long vorher_;
    Budgetuhr uhrVorher_;
    bool schleifeVorher_;
    std::optional<BudgetWache> wache_;
};

}  // namespace zw
