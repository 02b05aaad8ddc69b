/*
 * Turns the broad phase's changes into enter, stay and exit callbacks. FindContacts brings the
 * remembered overlaps up to date and filters them into contacts by the rest of the pair rule.
 * Merge then walks the contacts and the last pass's pairs side by side and splits them into exits,
 * enters and stays, which Run delivers. The walk relies on both lists being in id order without
 * repeats, which starts with how overlaps_ is sorted.
 */
#include "engine/physics2d/TriggerPass2D.hpp"

#include <algorithm>
#include <iterator>

#include <box2d/b2_collision.h>

#include "engine/context/PerEngine.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics2d/BroadPhase2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/ColliderShape.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/scenes/ProjectSettings.hpp"

namespace Engine {

namespace {

// A collider without a body is taken, since it counts as part of the static ground.
bool Takes(Collider2D& collider, ColliderShape& shape) {
  if (collider.isPendingDestroy()) return false;
  Rigidbody2D* body = shape.Body(collider);
  return !body || body->simulated();
}

// A missing body does not move, so a pair needs at least one real body that is not static.
bool Moves(const Rigidbody2D* body) { return body && body->bodyType() != RigidbodyType2D::Static; }

GameObject* BodyObject(Collider2D& collider, ColliderShape& shape) {
  Rigidbody2D* body = shape.Body(collider);
  return body ? body->gameObject() : nullptr;
}

// The collider whose pieces probe for a pair: the trigger, the lower id of two; null without one.
Collider2D* Prober(Collider2D& a, Collider2D& b) {
  // With triggers 4 and 9 either argument order gives 4; with a solid 4 and a trigger 9 it gives
  // 9.
  if (a.isTrigger() && (!b.isTrigger() || a.instanceId() < b.instanceId())) return &a;
  return b.isTrigger() ? &b : nullptr;
}

// Whether the prober's piece meets the other's as a probe of the tree does: the piece's box against
// the other piece's box in the tree, then the shapes.
bool PiecesMeet(const BroadPhase2D& broadPhase, const ColliderShape& prober, size_t piece, const ColliderShape& other,
                size_t otherPiece) {
  // The test is lopsided: the prober's box is computed exactly, while the other's is the one
  // stored in the tree, which may be larger. The prober must therefore be the same collider that
  // FindEveryOverlap would probe from, or the two routes could disagree about boxes that barely
  // meet.
  const b2Shape& own = prober.pieces[piece].shape();
  b2AABB box;
  own.ComputeAABB(&box, prober.placement, 0);
  return b2TestOverlap(box, broadPhase.tree().GetFatAABB(other.proxies[otherPiece])) &&
         b2TestOverlap(&own, 0, &other.pieces[otherPiece].shape(), 0, prober.placement, other.placement);
}

// The overlaps one moved collider's pieces take part in, whichever side probes.
struct MovedProbe {
  const BroadPhase2D& broadPhase;
  Collider2D& collider;
  const ColliderShape& shape;
  size_t piece;
  std::vector<TriggerPass2D::Overlap>& found;

  // Returning true keeps the tree query going, so a skipped proxy does not end the search.
  bool QueryCallback(int32 id) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    Collider2D& other = *proxy.collider;
    if (&other == &collider) return true;
    const ColliderShape& otherShape = *proxy.shape;
    // Two moved colliders' overlaps are found from the lower id.
    if (otherShape.moved && other.instanceId() < collider.instanceId()) return true;
    Collider2D* prober = Prober(collider, other);
    if (!prober) return true;
    auto otherPiece = static_cast<size_t>(proxy.piece);
    // The moved collider may be the one probed, so the roles are swapped when the other side is
    // the prober.
    bool meet = prober == &collider ? PiecesMeet(broadPhase, shape, piece, otherShape, otherPiece)
                                    : PiecesMeet(broadPhase, otherShape, otherPiece, shape, piece);
    if (meet) found.push_back(TriggerPass2D::Overlap::Of(collider, other));
    return true;
  }
};

// The overlaps one trigger's piece probes for: every other collider but a trigger of a lower id.
struct TriggerProbe {
  const BroadPhase2D& broadPhase;
  Collider2D& trigger;
  const ColliderShape& shape;
  const b2Shape& piece;
  std::vector<TriggerPass2D::Overlap>& found;

  bool QueryCallback(int32 id) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    Collider2D& other = *proxy.collider;
    if (&other == &trigger || (other.isTrigger() && other.instanceId() < trigger.instanceId())) return true;
    // The query has already matched the piece's box against the stored box, so the shapes alone
    // are left to test.
    if (b2TestOverlap(&piece, 0, &proxy.pieceShape(), 0, shape.placement, proxy.shape->placement))
      found.push_back(TriggerPass2D::Overlap::Of(trigger, other));
    return true;
  }
};

bool ByIds(const TriggerPass2D::Overlap& a, const TriggerPass2D::Overlap& b) {
  return std::pair(a.lowId, a.highId) < std::pair(b.lowId, b.highId);
}

// Sorts the overlaps found and drops repeats (pieces of one pair that meet more than once).
void SortOnce(std::vector<TriggerPass2D::Overlap>& found) {
  // std::unique drops neighbours only, so equal id pairs must be brought together first.
  std::sort(found.begin(), found.end(), ByIds);
  found.erase(std::unique(found.begin(), found.end(),
                          [](const auto& a, const auto& b) { return a.lowId == b.lowId && a.highId == b.highId; }),
              found.end());
}

}  // namespace

TriggerPass2D& TriggerPass2D::current() {
  static PerEngine<TriggerPass2D> pass;
  return *pass;
}

void TriggerPass2D::Run() {
  // Both steps finish before the first callback, so the split into exits, enters and stays does
  // not depend on what callbacks change.
  FindContacts();
  Merge();
  const Hook exit{&Behaviour::OnTriggerExit2D, HookFlags::TriggerExit2D};
  const Hook enter{&Behaviour::OnTriggerEnter2D, HookFlags::TriggerEnter2D};
  const Hook stay{&Behaviour::OnTriggerStay2D, HookFlags::TriggerStay2D};
  for (const Pair& pair : exits_) Deliver(pair, exit, true);
  for (size_t index : enters_) Deliver(pairs_[index], enter, false);
  for (size_t index : stays_) Deliver(pairs_[index], stay, false);
  // Merge appends to exits_ without clearing it, so it has to be emptied here or old exits would
  // be delivered again.
  exits_.clear();
}

TriggerPass2D::Overlap TriggerPass2D::Overlap::Of(Collider2D& a, Collider2D& b) {
  // Ordering by id gives a pair one key, whichever collider was found first.
  bool lower = a.instanceId() < b.instanceId();
  Collider2D& low = lower ? a : b;
  Collider2D& high = lower ? b : a;
  return {low.instanceId(), high.instanceId(), &low, &high};
}

void TriggerPass2D::FindContacts() {
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  // Must come first: the collider list, placements and proxies read below are those the sync
  // leaves.
  broadPhase.Sync();
  size_t triggers = 0;
  for (Collider2D* collider : broadPhase.colliders()) {
    ColliderShape& shape = BroadPhase2D::ShapeOf(*collider);
    int32_t layer = collider->gameObject()->layer();
    // A layer change raises the generation, so Merge ends the pair and begins a new one even
    // though the shapes never parted.
    if (layer != shape.layer) {
      shape.layer = layer;
      ++shape.generation;
    }
    triggers += collider->isTrigger() ? 1 : 0;
  }
  RenewOverlaps(broadPhase, triggers);
  // The rest of the pair rule can change without a move, so it is asked of every overlap.
  const ProjectSettings& project = ProjectSettings::current();
  contacts_.clear();
  for (const Overlap& overlap : overlaps_) {
    // An overlap may be kept from an earlier pass, so whether either side is a trigger is asked
    // again.
    Collider2D* found = Prober(*overlap.low, *overlap.high);
    if (!found) continue;
    Collider2D& prober = *found;
    Collider2D& other = found == overlap.low ? *overlap.high : *overlap.low;
    ColliderShape& proberShape = BroadPhase2D::ShapeOf(prober);
    ColliderShape& otherShape = BroadPhase2D::ShapeOf(other);
    if (!Takes(prober, proberShape) || !Takes(other, otherShape) ||
        !project.LayersCollide(proberShape.layer, otherShape.layer))
      continue;
    Rigidbody2D* body = proberShape.Body(prober);
    Rigidbody2D* otherBody = otherShape.Body(other);
    // Equal bodies include two nulls, so two colliders of the static ground do not pair.
    if (body == otherBody || (!Moves(body) && !Moves(otherBody))) continue;
    contacts_.push_back({overlap.low, overlap.high, BroadPhase2D::ShapeOf(*overlap.low).generation,
                         BroadPhase2D::ShapeOf(*overlap.high).generation});
  }
}

void TriggerPass2D::RenewOverlaps(BroadPhase2D& broadPhase, size_t triggers) {
  // With nothing moved or removed the kept overlaps still hold, and no query is made.
  if (broadPhase.moved().empty() && broadPhase.removed().empty()) return;
  // Probing from every trigger finds the same overlaps; it is the cheaper way when more colliders
  // moved than there are triggers.
  if (broadPhase.moved().size() >= triggers)
    FindEveryOverlap(broadPhase);
  else
    FindOverlapsOfMoved(broadPhase);
  // Only after the search, which reads the moved and removed lists; left in place, they would be
  // worked through again at the next pass.
  broadPhase.ForgetChanges();
}

void TriggerPass2D::FindEveryOverlap(const BroadPhase2D& broadPhase) {
  overlaps_.clear();
  for (Collider2D* trigger : broadPhase.colliders()) {
    if (!trigger->isTrigger()) continue;
    const ColliderShape& shape = BroadPhase2D::ShapeOf(*trigger);
    for (const ShapePiece& piece : shape.pieces) {
      TriggerProbe probe{broadPhase, *trigger, shape, piece.shape(), overlaps_};
      b2AABB box;
      piece.shape().ComputeAABB(&box, shape.placement, 0);
      broadPhase.tree().Query(&probe, box);
    }
  }
  SortOnce(overlaps_);
}

void TriggerPass2D::FindOverlapsOfMoved(const BroadPhase2D& broadPhase) {
  removed_.assign(broadPhase.removed().begin(), broadPhase.removed().end());
  // Sorted for the binary search in gone.
  std::sort(removed_.begin(), removed_.end());
  auto gone = [&](int32_t id) { return std::binary_search(removed_.begin(), removed_.end(), id); };
  // The ids first: a removed collider may be destroyed already.
  std::erase_if(overlaps_, [&](const Overlap& o) {
    return gone(o.lowId) || gone(o.highId) || BroadPhase2D::ShapeOf(*o.low).moved ||
           BroadPhase2D::ShapeOf(*o.high).moved;
  });
  found_.clear();
  for (Collider2D* collider : broadPhase.moved()) {
    const ColliderShape& shape = BroadPhase2D::ShapeOf(*collider);
    for (size_t piece = 0; piece < shape.proxies.size(); ++piece) {
      MovedProbe probe{broadPhase, *collider, shape, piece, found_};
      // The stored box is used here because the moved piece may be the one probed, and a prober
      // tests against that box. The query only gathers candidates; PiecesMeet decides.
      broadPhase.tree().Query(&probe, broadPhase.tree().GetFatAABB(shape.proxies[piece]));
    }
  }
  SortOnce(found_);
  merged_.clear();
  // The two lists share no pair: what was kept has no moved collider, what was found has at least
  // one. A plain merge thus keeps the order and brings in no repeats.
  std::merge(overlaps_.begin(), overlaps_.end(), found_.begin(), found_.end(), std::back_inserter(merged_), ByIds);
  std::swap(overlaps_, merged_);
}

// Walks two sorted lists once. With last pairs (1,5), (2,3) and contacts (2,3), (2,7), the pair
// (1,5) exits, (2,3) stays if its generations match, and (2,7) enters.
void TriggerPass2D::Merge() {
  next_.clear();
  enters_.clear();
  stays_.clear();
  auto begin = [&](const Contact& c) {
    Pair pair;
    pair.lowId = c.low->instanceId();
    pair.highId = c.high->instanceId();
    pair.lowGeneration = c.lowGeneration;
    pair.highGeneration = c.highGeneration;
    pair.low = c.low;
    pair.high = c.high;
    pair.lowBody = BodyObject(*c.low, BroadPhase2D::ShapeOf(*c.low));
    pair.highBody = BodyObject(*c.high, BroadPhase2D::ShapeOf(*c.high));
    // An index is kept, not a pointer, because next_ may reallocate as it grows; after the swap it
    // refers to pairs_.
    enters_.push_back(next_.size());
    next_.push_back(std::move(pair));
  };
  size_t old = 0;
  for (const Contact& contact : contacts_) {
    std::pair<int32_t, int32_t> key(contact.low->instanceId(), contact.high->instanceId());
    // Old pairs below the contact's key have no contact left, so they have ended.
    while (old < pairs_.size() && std::pair(pairs_[old].lowId, pairs_[old].highId) < key)
      exits_.push_back(std::move(pairs_[old++]));
    if (old < pairs_.size() && std::pair(pairs_[old].lowId, pairs_[old].highId) == key) {
      Pair& last = pairs_[old++];
      // A changed generation on either side means the old pair ended, so it gets an exit and an
      // enter in this pass instead of a stay.
      if (last.lowGeneration == contact.lowGeneration && last.highGeneration == contact.highGeneration) {
        stays_.push_back(next_.size());
        // Moving the old pair on keeps the body objects noted when it began.
        next_.push_back(std::move(last));
        continue;
      }
      exits_.push_back(std::move(last));
    }
    begin(contact);
  }
  while (old < pairs_.size()) exits_.push_back(std::move(pairs_[old++]));
  std::swap(pairs_, next_);
}

void TriggerPass2D::Deliver(const Pair& pair, Hook hook, bool ending) {
  Collider2D* low = pair.low.get();
  Collider2D* high = pair.high.get();
  auto side = [&](Collider2D* self, Collider2D* other, const Handle<GameObject>& bodyThen) {
    if (!self) return;
    GameObject* object = self->gameObject();
    // An exit goes to the body object noted at the beginning, as the collider may be attached to
    // another by now; enter and stay ask for the present one.
    GameObject* body = ending ? bodyThen.get() : BodyObject(*self, BroadPhase2D::ShapeOf(*self));
    DeliverTo(object, other, hook);
    // A body on the collider's own object would otherwise get the callback twice.
    if (body && body != object) DeliverTo(body, other, hook);
  };
  side(low, high, pair.lowBody);
  side(high, low, pair.highBody);
}

void TriggerPass2D::DeliverTo(GameObject* object, Collider2D* other, Hook hook) {
  // Asked at each delivery, since an earlier callback of the same pass may have deactivated or
  // destroyed the object.
  if (!object->alive() || !object->activeInHierarchy() || object->isPendingDestroy()) return;
  // The hook's defaults do nothing: behaviours of types that do not override it need no call.
  if (!object->AnyComponentDeclares(hook.flag)) return;
  auto lease = receivers_.Take();
  std::vector<Component*>& components = lease.items();
  // The loop runs over this separate list, so a callback that adds or removes components does not
  // disturb it; the checks below pass over those destroyed meanwhile.
  object->GetComponents(components);
  for (Component* component : components) {
    // The type says which components are behaviours with the hook, without a cross-cast.
    if (!Has(component->componentType().frameHooks(), hook.flag) || !component->alive() || component->isPendingDestroy())
      continue;
    auto* behaviour = static_cast<Behaviour*>(component);
    Contain(behaviour, [&] { (behaviour->*hook.call)(other); });
  }
}

}  // namespace Engine
