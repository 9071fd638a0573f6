// Every simulator's model keeps the animation's protocol, and the parts that only some have are recognised where they
// stand: a model whose break limit or rest the adapter did not see would animate on past its limit, or never rest, and
// one whose skips or way on it did not see would not move in a skip, or would lose what a view that goes on drops.
// The spectra's replays have neither a break limit nor skips.
#include "Common/Lab/Parametric/ParametricPhysics.h"
#include "Common/Lab/View/AnimatedModel.h"
#include "Dry/ZOD1.h"
#include "Force/VIRAR1.h"
#include "Gorvel/GORVEL1.h"
#include "Lintum/LINTUMO1.h"
#include "Pendulum/PENDL.h"
#include "Pendulum/PortraitRun.h"
#include "Square/SQUARE1.h"
#include "Torsion/ZADAZOV1.h"

namespace {

template <class Model, bool BreakLimit, bool Rest, bool WayOn = true>
constexpr bool Keeps = Lab::AnimatedModel<Model>&& Lab::Skipped<Model> && (Lab::GoesOn<Model> == WayOn) &&
                       (Lab::WithBreakLimit<Model> == BreakLimit) && (Lab::ComingToRest<Model> == Rest);

template <class Replay>
constexpr bool Replays =
    Lab::AnimatedModel<Replay> && !Lab::Skipped<Replay> && !Lab::WithBreakLimit<Replay> && !Lab::ComingToRest<Replay>;

static_assert(Keeps<Torsion::Model, false, false>);
static_assert(Keeps<Dry::Model, false, true>);
static_assert(Keeps<Force::Model, true, false>);
static_assert(Keeps<Square::Model, true, false>);
static_assert(Keeps<Gorvel::Model, true, false>);
static_assert(Keeps<Lintum::Model, true, false>);
static_assert(Keeps<Pendulum::Model, false, false>);
// The phase portrait's run goes on from its checkpoint, as the interface does by default.
static_assert(Keeps<Pendulum::PortraitRun, false, false, false>);

static_assert(Replays<Square::SteadyReplay>);
static_assert(Replays<Lab::CycleReplay<Gorvel::Model>>);
static_assert(Replays<Lab::CycleReplay<Lintum::Model>>);

} // namespace
