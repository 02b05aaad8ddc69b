/*
 * Answers ray, line and overlap queries by walking the broad phase's tree of collider pieces and
 * offering each accepted piece to a sink, which decides what is kept. The public functions build a
 * filter and a ray or shape, then pass a sink to CastRay, Overlap or IntersectRay, which sync the
 * broad phase before they walk its tree. RayIntersects instead visits the pieces of a single
 * collider. The callbacks run the cheap filter first, then the shape test, then Counts. A collider
 * may own several pieces, so one walk can offer it repeatedly and the sinks merge the offers. Ray
 * hits travel as fractions of the clamped length until ToHit turns them into distances.
 */
#include "engine/physics2d/Physics2D.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/b2_collision.h>

#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/physics2d/BroadPhase2D.hpp"
#include "engine/physics2d/ColliderShape.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine::Physics2D {

namespace {

struct Settings {
  bool startInColliders = true;
  bool hitTriggers = true;
};

Settings& settings() {
  static PerEngine<Settings> current;
  return *current;
}

constexpr float kLongest = 1e6f;
// A start-inside hit clips the tree's ray to this instead of 0, which would end the walk before the
// other colliders at the origin (ties go by instance id) are seen.
constexpr float kClipAtOrigin = 1e-30f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Infinity becomes 1e6, which keeps the ray's end point finite. Negative and NaN distances fail
// the comparison and become 0, which the casts treat as a ray without length.
float Length(float distance) { return distance > 0 ? std::min(distance, kLongest) : 0.0f; }

struct Filter {
  int32_t layerMask;
  float minDepth;
  float maxDepth;
  bool triggers;

  // The tests that need no shape.
  bool Admits(const BroadPhase2D::Proxy& proxy) const {
    // Layer 3 gives the bit 8, so the masks 8 and 12 both admit it. The shift is unsigned so that
    // layer 31 can use the top bit; it is defined only for layers 0 to 31.
    uint32_t bit = 1u << static_cast<uint32_t>(proxy.collider->gameObject()->layer());
    return (static_cast<uint32_t>(layerMask) & bit) != 0 && (triggers || !proxy.collider->isTrigger()) &&
           proxy.shape->z >= minDepth && proxy.shape->z <= maxDepth;
  }
};

// Takes the trigger setting as it stands now; a filter already built does not follow later
// changes.
Filter MakeFilter(int32_t layerMask, float minDepth, float maxDepth) {
  return {layerMask, minDepth, maxDepth, settings().hitTriggers};
}

// The rest of the rule, for what the shape test let through.
bool Counts(Collider2D& collider, ColliderShape& shape) {
  if (collider.isPendingDestroy()) return false;
  Rigidbody2D* body = shape.Body(collider);
  // A collider without a body counts; one with a body counts only while that body is simulated.
  return !body || body->simulated();
}

bool AnyPieceContains(const ColliderShape& shape, b2Vec2 point) {
  for (const ShapePiece& piece : shape.pieces)
    if (piece.shape().TestPoint(shape.placement, point)) return true;
  return false;
}

// The borders count as inside, so this quick check does not turn away a point that lies exactly on
// the box's edge.
bool Holds(const b2AABB& box, b2Vec2 point) {
  return point.x >= box.lowerBound.x && point.x <= box.upperBound.x && point.y >= box.lowerBound.y &&
         point.y <= box.upperBound.y;
}

struct Candidate {
  Collider2D* collider = nullptr;
  float fraction = 0;  // of the ray's length
  b2Vec2 normal{0, 0};
};

// Equal fractions fall back to the instance id, which makes the order of hits independent of the
// order in which the tree visits the pieces.
bool Before(const Candidate& a, const Candidate& b) {
  if (a.fraction != b.fraction) return a.fraction < b.fraction;
  return a.collider->instanceId() < b.collider->instanceId();
}

// Keeps the first candidate in hit order; lets the tree shorten the ray to it.
struct Nearest {
  Candidate best;

  float Offer(const Candidate& candidate, float /*maxFraction*/) {
    if (!best.collider || Before(candidate, best)) best = candidate;
    // The tree stops on a returned 0 and takes a positive value as the ray's new end. Returning
    // the best fraction, not the candidate's, keeps a worse offer from lengthening the ray again.
    return best.fraction > 0 ? best.fraction : kClipAtOrigin;
  }
};

// Keeps the first candidate of every collider.
struct Every {
  std::vector<Candidate> hits;

  float Offer(const Candidate& candidate, float maxFraction) {
    for (Candidate& hit : hits)
      if (hit.collider == candidate.collider) {
        // Another piece of a known collider only improves its entry: offers at 0.6 and then 0.4
        // leave one hit at 0.4.
        if (Before(candidate, hit)) hit = candidate;
        return maxFraction;
      }
    hits.push_back(candidate);
    // Handing maxFraction back unchanged keeps the ray at full length, so colliders behind this
    // one are still reached.
    return maxFraction;
  }
  void Sort() { std::sort(hits.begin(), hits.end(), Before); }
};

// A ray in the plane, for the tree's ray cast.
template <class Sink>
struct PlaneRay {
  const BroadPhase2D& broadPhase;
  const Filter& filter;
  b2Vec2 origin;
  b2Vec2 direction;
  bool startInside;
  Sink& sink;

  float RayCastCallback(const b2RayCastInput& input, int32 id) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    // Returning the current maxFraction tells the tree to carry on with the ray as it is; 0 would
    // end the walk.
    if (!filter.Admits(proxy)) return input.maxFraction;
    Collider2D& collider = *proxy.collider;
    ColliderShape& shape = *proxy.shape;
    const b2Shape& piece = proxy.pieceShape();
    // Starts as the hit for an origin inside the collider: fraction 0, with the normal facing back
    // along the ray. A hit from outside overwrites both below.
    Candidate candidate{&collider, 0, -direction};
    // The box test spares the shape test for the many candidates the ray only passes.
    bool inside = startInside
                      ? Holds(broadPhase.tree().GetFatAABB(id), origin) && piece.TestPoint(shape.placement, origin)
                      : Holds(shape.bounds, origin) && AnyPieceContains(shape, origin);
    // With start-inside hits on, testing this piece is enough, because the other pieces get visits
    // of their own. With them off, the origin is looked for in all of the collider's pieces;
    // otherwise a ray starting in one triangle of a polygon would report the neighbouring triangle
    // as a hit.
    if (inside) {
      if (!startInside || !Counts(collider, shape)) return input.maxFraction;
    } else {
      b2RayCastOutput out;
      if (!piece.RayCast(&out, input, shape.placement, 0) || !Counts(collider, shape)) return input.maxFraction;
      // Box2D measures the fraction along the whole segment from p1 to p2 even when maxFraction is
      // smaller, so hits found after the ray was shortened compare directly with earlier ones.
      candidate.fraction = out.fraction;
      candidate.normal = out.normal;
    }
    return sink.Offer(candidate, input.maxFraction);
  }
};

b2AABB PointBox(b2Vec2 point) { return {point, point}; }

// The unit direction and the length of a 2D ray.
struct Ray2 {
  b2Vec2 origin;
  b2Vec2 direction;
  float length;
};

// Normalising makes the distance count in world units whatever the direction's length: direction
// (0, 5) with distance 3 ends 3 units above the origin.
Ray2 MakeRay(Vector2 origin, Vector2 direction, float distance) {
  Vector2 unit = direction.normalized();
  return {ToB2(origin), ToB2(unit), Length(distance)};
}

RaycastHit2D ToHit(const Candidate& c, Vector3 origin, Vector3 direction, float length) {
  // The length must be the clamped one the cast used, since the fraction refers to it: 0.25 of a
  // length of 8 is a distance of 2.
  float distance = c.fraction * length;
  Vector3 point = origin + direction * distance;
  return RaycastHit2D(c.collider, {point.x, point.y}, {c.normal.x, c.normal.y}, distance, c.fraction);
}

RaycastHit2D ToHit(const Candidate& c, const Ray2& ray) {
  return ToHit(c, {ray.origin.x, ray.origin.y, 0}, {ray.direction.x, ray.direction.y, 0}, ray.length);
}

// A shape that probes for overlaps (null for a point).
template <class Sink>
struct Probe {
  const BroadPhase2D& broadPhase;
  const Filter& filter;
  const b2Shape* shape;
  b2Vec2 point;
  Sink& sink;

  bool QueryCallback(int32 id) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    if (!filter.Admits(proxy)) return true;
    const ColliderShape& own = *proxy.shape;
    // The probing shape already holds world coordinates in its centre or vertices, so it is tested
    // untransformed; only the collider's piece needs its placement.
    static const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    bool touches = shape ? b2TestOverlap(shape, 0, &proxy.pieceShape(), 0, identity, own.placement)
                         : proxy.pieceShape().TestPoint(own.placement, point);
    if (touches && Counts(*proxy.collider, *proxy.shape)) sink.Offer(proxy.collider);
    // True keeps the query going. Even LowestId needs the full walk, because the tree does not
    // visit colliders in order of id.
    return true;
  }
};

struct LowestId {
  Collider2D* best = nullptr;
  void Offer(Collider2D* collider) {
    if (!best || collider->instanceId() < best->instanceId()) best = collider;
  }
};

struct AllColliders {
  std::vector<Collider2D*> found;
  void Offer(Collider2D* collider) {
    // A collider with several touching pieces is offered once for each of them; the search keeps
    // it in the list once.
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
  }
  std::vector<Collider2D*> Sorted() {
    std::sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) { return a->instanceId() < b->instanceId(); });
    // Moves the list out without a copy, so the sink is spent after this call.
    return std::move(found);
  }
};

template <class Sink>
void Overlap(const b2Shape* shape, b2Vec2 point, const Filter& filter, Sink& sink) {
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  // Has to come before the walk, so that the tree's boxes match the current transforms.
  broadPhase.Sync();
  b2AABB box = PointBox(point);
  // Replaces the point's box with the shape's. From here the point plays no part, since Probe
  // reads it only when there is no shape.
  if (shape) shape->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
  Probe<Sink> probe{broadPhase, filter, shape, point, sink};
  broadPhase.tree().Query(&probe, box);
}

// Offers what contains a ray's origin to the ray's sink, as hits at distance 0.
template <class Sink>
struct AtOrigin {
  Sink& sink;
  b2Vec2 direction;
  // No ray is being walked here, so the limit of 1 is only a placeholder and the sink's answer is
  // dropped.
  void Offer(Collider2D* collider) { sink.Offer({collider, 0, -direction}, 1); }
};

template <class Sink>
void CastRay(b2Vec2 origin, b2Vec2 direction, float length, const Filter& filter, bool startInside, Sink& sink) {
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  broadPhase.Sync();
  // The tree's ray cast normalises the segment and needs a length above zero, so this case becomes
  // a point overlap. What contains the origin counts as a start-inside hit, hence nothing is
  // reported when those are off.
  if (length == 0 || (direction.x == 0 && direction.y == 0)) {
    if (!startInside) return;
    AtOrigin<Sink> atOrigin{sink, direction};
    Overlap(nullptr, origin, filter, atOrigin);
    return;
  }
  PlaneRay<Sink> ray{broadPhase, filter, origin, direction, startInside, sink};
  broadPhase.tree().RayCast(&ray, b2RayCastInput{origin, origin + length * direction, 1.0f});
}

Collider2D* FirstOverlap(const b2Shape* shape, b2Vec2 point, const Filter& filter) {
  LowestId lowest;
  Overlap(shape, point, filter, lowest);
  return lowest.best;
}

std::vector<Collider2D*> AllOverlaps(const b2Shape* shape, b2Vec2 point, const Filter& filter) {
  AllColliders all;
  Overlap(shape, point, filter, all);
  return all.Sorted();
}

template <class Cast>
std::vector<RaycastHit2D> AllHits(Cast cast, Vector3 origin, Vector3 direction, float length) {
  // The cast fills the sink through the callback, which lets 2D and 3D rays share this code.
  // Sorting comes before the conversion because Before works on candidates.
  Every every;
  cast(every);
  every.Sort();
  std::vector<RaycastHit2D> hits;
  hits.reserve(every.hits.size());
  for (const Candidate& c : every.hits) hits.push_back(ToHit(c, origin, direction, length));
  return hits;
}

b2CircleShape Circle(Vector2 point, float radius) {
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  // A negative radius becomes 0, leaving a circle that is a single point.
  circle.m_radius = std::max(radius, 0.0f);
  return circle;
}

b2PolygonShape Box(Vector2 center, Vector2 size, float angle) {
  b2PolygonShape box;
  // The absolute values keep the vertices counterclockwise when a size is negative, as it can be
  // when it comes from Area. Box2D takes half extents and radians.
  box.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, ToB2(center), angle * Mathf::Deg2Rad);
  // Box2D gives polygons a small skin radius by default; without this the box would touch
  // colliders slightly outside its edges.
  box.m_radius = 0.0f;
  return box;
}

// The corners may come in any order: (3, 1) and (1, 5) give the centre (2, 3) and the size (-2,
// 4), which Box turns into half extents of 1 and 2.
b2PolygonShape Area(Vector2 a, Vector2 b) { return Box((a + b) * 0.5f, b - a, 0); }

// The colliders a 3D ray crosses in their planes, for the tree's walk along the ray's shadow on the
// plane (or at its foot, for a ray along z).
template <class Sink>
struct CrossingRay {
  const BroadPhase2D& broadPhase;
  const Filter& filter;
  Vector3 origin;
  Vector3 direction;
  float length;
  Sink& sink;

  float Visit(int32 id, float maxFraction) {
    const BroadPhase2D::Proxy& proxy = broadPhase.proxy(id);
    if (!filter.Admits(proxy)) return maxFraction;
    // Steps along the ray to the collider's plane: from z = -10 with direction z = 0.5, a collider
    // at z = 0 has t = 20. The caller must have ruled out a direction z of 0.
    float t = (proxy.shape->z - origin.z) / direction.z;
    if (!(t > 0 && t <= length)) return maxFraction;
    b2Vec2 crossing(origin.x + direction.x * t, origin.y + direction.y * t);
    if (!proxy.pieceShape().TestPoint(proxy.shape->placement, crossing) || !Counts(*proxy.collider, *proxy.shape))
      return maxFraction;
    // The shadow runs from t = 0 to t = length, so t / length is also the fraction along it and
    // the tree can clip the shadow by the sink's answer.
    return sink.Offer({proxy.collider, t / length, {0, 0}}, maxFraction);
  }
  float RayCastCallback(const b2RayCastInput& input, int32 id) { return Visit(id, input.maxFraction); }
  bool QueryCallback(int32 id) {
    // There is no segment to shorten in a box query, so the sink's answer is ignored and the walk
    // goes on.
    Visit(id, 1);
    return true;
  }
};

// Notes whether any candidate was offered.
struct AnyHit {
  bool hit = false;
  float Offer(const Candidate& /*candidate*/, float maxFraction) {
    hit = true;
    return maxFraction;
  }
};

template <class Sink>
void IntersectRay(const Ray& ray, float distance, const Filter& filter, Sink& sink) {
  Vector3 origin = ray.origin(), direction = ray.direction();
  float length = Length(distance);
  if (length == 0) return;
  if (direction.z == 0) {
    Filter plane = filter;
    // Narrows the depth range to the ray's own plane, which replaces the caller's limits; only
    // colliders at exactly this z pass.
    plane.minDepth = plane.maxDepth = origin.z;
    CastRay({origin.x, origin.y}, {direction.x, direction.y}, length, plane, false, sink);
    return;
  }
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  broadPhase.Sync();
  CrossingRay<Sink> crossing{broadPhase, filter, origin, direction, length, sink};
  b2Vec2 start(origin.x, origin.y), end(origin.x + direction.x * length, origin.y + direction.y * length);
  // A ray along z has a shadow of no length, which the tree's ray cast cannot take, so the boxes
  // over its foot are queried instead.
  if ((end - start).LengthSquared() > 0)
    broadPhase.tree().RayCast(&crossing, b2RayCastInput{start, end, 1.0f});
  else
    broadPhase.tree().Query(&crossing, PointBox(start));
}

// What the walks of IntersectRay would offer of one collider's proxies: the same visits, each with the
// ray unclipped, as the every-hit sink leaves it.
bool IntersectsCollider(const Ray& ray, float distance, const Filter& filter, const Collider2D& collider) {
  Vector3 origin = ray.origin(), direction = ray.direction();
  float length = Length(distance);
  BroadPhase2D& broadPhase = BroadPhase2D::current();
  // Refreshes this one collider where the walks sync everything; it has to precede reading the
  // shape and its proxies.
  broadPhase.Refresh(collider);
  const ColliderShape& shape = BroadPhase2D::ShapeOf(collider);
  if (length == 0) return false;  // an unregistered collider has no proxies either
  AnyHit any;
  if (direction.z == 0) {
    Filter plane = filter;
    plane.minDepth = plane.maxDepth = origin.z;
    b2Vec2 start(origin.x, origin.y), unit(direction.x, direction.y);
    if (unit.x == 0 && unit.y == 0) return false;  // CastRay's overlap at the origin, without start-inside hits
    PlaneRay<AnyHit> planeRay{broadPhase, plane, start, unit, false, any};
    const b2RayCastInput input{start, start + length * unit, 1.0f};
    for (int32_t id : shape.proxies) planeRay.RayCastCallback(input, id);
  } else {
    CrossingRay<AnyHit> crossing{broadPhase, filter, origin, direction, length, any};
    // The full fraction is passed for every piece, so no earlier piece can hide a later one.
    for (int32_t id : shape.proxies) crossing.Visit(id, 1);
  }
  return any.hit;
}

}  // namespace

bool queriesStartInColliders() { return settings().startInColliders; }
void set_queriesStartInColliders(bool value) { settings().startInColliders = value; }
bool queriesHitTriggers() { return settings().hitTriggers; }
void set_queriesHitTriggers(bool value) { settings().hitTriggers = value; }

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask, float minDepth,
                     float maxDepth) {
  Ray2 ray = MakeRay(origin, direction, distance);
  Nearest nearest;
  CastRay(ray.origin, ray.direction, ray.length, MakeFilter(layerMask, minDepth, maxDepth), queriesStartInColliders(),
          nearest);
  // No candidate leaves the collider null, which gives a default hit.
  return nearest.best.collider ? ToHit(nearest.best, ray) : RaycastHit2D();
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask,
                                     float minDepth, float maxDepth) {
  Ray2 ray = MakeRay(origin, direction, distance);
  Filter filter = MakeFilter(layerMask, minDepth, maxDepth);
  auto cast = [&](Every& every) {
    CastRay(ray.origin, ray.direction, ray.length, filter, queriesStartInColliders(), every);
  };
  return AllHits(cast, {ray.origin.x, ray.origin.y, 0}, {ray.direction.x, ray.direction.y, 0}, ray.length);
}

RaycastHit2D Linecast(Vector2 start, Vector2 end, int32_t layerMask, float minDepth, float maxDepth) {
  // From (1, 1) to (4, 5) the direction is (3, 4) and the distance 5. Equal ends give a distance
  // of 0, which asks what contains the point; a line longer than 1e6 is cut there.
  return Raycast(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth);
}

std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int32_t layerMask, float minDepth, float maxDepth) {
  return RaycastAll(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth);
}

Collider2D* OverlapPoint(Vector2 point, int32_t layerMask, float minDepth, float maxDepth) {
  return FirstOverlap(nullptr, ToB2(point), MakeFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask, float minDepth, float maxDepth) {
  return AllOverlaps(nullptr, ToB2(point), MakeFilter(layerMask, minDepth, maxDepth));
}

Collider2D* OverlapCircle(Vector2 point, float radius, int32_t layerMask, float minDepth, float maxDepth) {
  b2CircleShape circle = Circle(point, radius);
  return FirstOverlap(&circle, circle.m_p, MakeFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int32_t layerMask, float minDepth,
                                          float maxDepth) {
  b2CircleShape circle = Circle(point, radius);
  return AllOverlaps(&circle, circle.m_p, MakeFilter(layerMask, minDepth, maxDepth));
}

Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask, float minDepth, float maxDepth) {
  b2PolygonShape box = Box(point, size, angle);
  return FirstOverlap(&box, ToB2(point), MakeFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int32_t layerMask, float minDepth,
                                       float maxDepth) {
  b2PolygonShape box = Box(point, size, angle);
  return AllOverlaps(&box, ToB2(point), MakeFilter(layerMask, minDepth, maxDepth));
}

Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int32_t layerMask, float minDepth, float maxDepth) {
  b2PolygonShape area = Area(pointA, pointB);
  // pointA is only a filler for the point argument, which has no effect when a shape is given.
  return FirstOverlap(&area, ToB2(pointA), MakeFilter(layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB, int32_t layerMask, float minDepth,
                                        float maxDepth) {
  b2PolygonShape area = Area(pointA, pointB);
  return AllOverlaps(&area, ToB2(pointA), MakeFilter(layerMask, minDepth, maxDepth));
}

RaycastHit2D GetRayIntersection(const Ray& ray, float distance, int32_t layerMask) {
  Nearest nearest;
  IntersectRay(ray, distance, MakeFilter(layerMask, -kInfinity, kInfinity), nearest);
  // Clamps the distance just as IntersectRay did; multiplying the fraction by a raw infinite
  // distance would give an infinite result.
  return nearest.best.collider ? ToHit(nearest.best, ray.origin(), ray.direction(), Length(distance))
                               : RaycastHit2D();
}

std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance, int32_t layerMask) {
  Filter filter = MakeFilter(layerMask, -kInfinity, kInfinity);
  auto cast = [&](Every& every) { IntersectRay(ray, distance, filter, every); };
  return AllHits(cast, ray.origin(), ray.direction(), Length(distance));
}

bool RayIntersects(const Ray& ray, const Collider2D& collider, float distance, int32_t layerMask) {
  return IntersectsCollider(ray, distance, MakeFilter(layerMask, -kInfinity, kInfinity), collider);
}

}  // namespace Engine::Physics2D
