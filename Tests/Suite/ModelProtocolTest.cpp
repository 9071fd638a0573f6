// Every simulator's model keeps the animation's protocol, and the parts that only some have are recognised where they
// stand: a model whose break limit or rest the adapter did not see would animate on past its limit, or never rest.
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

template <class Model, bool BreakLimit, bool Rest>
constexpr bool Keeps =
    Lab::AnimatedModel<Model>&& Lab::WithBreakLimit<Model> == BreakLimit&& Lab::ComingToRest<Model> == Rest;

static_assert(Keeps<Torsion::Model, false, false>);
static_assert(Keeps<Dry::Model, false, true>);
static_assert(Keeps<Force::Model, true, false>);
static_assert(Keeps<Square::Model, true, false>);
static_assert(Keeps<Gorvel::Model, true, false>);
static_assert(Keeps<Lintum::Model, true, false>);
static_assert(Keeps<Pendulum::Model, false, false>);
static_assert(Keeps<Pendulum::PortraitRun, false, false>); // the phase portrait's run

} // namespace
