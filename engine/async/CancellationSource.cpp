#include "engine/async/CancellationSource.hpp"

#include "engine/async/CancellationState.hpp"

namespace Engine {

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
  CancellationSource linked;
  std::weak_ptr<detail::CancellationState> weak = linked.state_;
  for (const CancellationToken& token : tokens) {
    // Weak, so a long-lived parent does not keep every linked source it ever had alive.
    CancellationRegistration registration = token.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
    linked.state_->AddParentRegistration(std::move(registration));
  }
  return linked;
}

bool CancellationSource::IsCancellationRequested() const { return state_->cancelled(); }

void CancellationSource::Cancel() const { state_->Cancel(); }

}  // namespace Engine
