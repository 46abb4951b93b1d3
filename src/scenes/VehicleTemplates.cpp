/*
 * Builds the player's pickup and the enemy vehicles out of boxes, wedges and wheels, and hands
 * them out as templates. Enemy turns a kind's model name into a Shape, or into none for the
 * helicopter, makes its paints once and caches a template whose builder runs BuildEnemy. That in
 * turn calls BuildCar or BuildHelicopter, which must come first because the behaviours added
 * afterwards take their parts from the Links it returns. Meshes and materials sit in
 * function-local statics or in the cached template, so vehicles built later reuse them. EnemyMix
 * and SureEnemies turn a level's row into lists of these templates.
 */
#include "scenes/VehicleTemplates.h"

#include <map>
#include <memory>

#include "content/ModelKit.h"
#include "content/Palette.h"
#include "content/SoundBank.h"
#include "effects/ExplosionEffect.h"
#include "opponents/EnemyCollision.h"
#include "opponents/EngagedMovement.h"
#include "opponents/Helicopter.h"
#include "opponents/Links.h"
#include "opponents/Opponent.h"
#include "opponents/RollOn.h"
#include "opponents/RotorSound.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/BoxCollider.h"
#include "play/PlayerHealth.h"
#include "scenes/GunTemplates.h"
#include "scenes/HudTemplates.h"

namespace VehicleTemplates {

namespace {
using namespace ModelKit;

// The shape of one car: the size of its lower body and cabin and where the wheels go.
struct Shape {
    // Both the word an enemy kind's model is matched against and the key of the mesh cache in
    // BuildCar, so two shapes must not share a name.
    const char* name;
    glm::vec3 body;   // lower body size
    float bodyLift;   // height of the body's underside
    glm::vec3 cabin;  // cabin size
    float cabinZ;     // cabin centre along z
    float wheelRadius;
    float axle;      // half the wheelbase
    bool noseWedge;  // a sloped bonnet for the sporty ones
};

// Heights stack up from the road: underside 0.32, plus body 0.62, plus cabin 0.56, puts the
// sedan's roof at 1.5. The negative cabinZ sets the cabin towards the tail, as the models face +z.
constexpr Shape kSedan{
    "Sedan", {1.8f, 0.62f, 4.3f}, 0.32f, {1.6f, 0.56f, 2.1f}, -0.2f, 0.34f, 1.35f, false};
constexpr Shape kHatch{
    "Hatchback", {1.75f, 0.66f, 3.8f}, 0.32f, {1.6f, 0.62f, 2.2f}, -0.45f, 0.34f, 1.2f, false};
constexpr Shape kVan{"Van", {1.95f, 0.9f, 4.8f}, 0.36f, {1.9f, 0.95f, 3.5f}, -0.55f, 0.38f, 1.6f,
                     false};
constexpr Shape kSports{
    "Sports", {1.9f, 0.5f, 4.4f}, 0.26f, {1.5f, 0.46f, 1.7f}, -0.45f, 0.34f, 1.4f, true};

// A flat fan on the road, bright at the lamp and fading to nothing 6 units on; drawn
// additively, so black is no light at all.
MeshPtr Beam() {
    // The origin is at the lamp, and the fan widens from 0.5 to 1.8 units along +z. The indices
    // run so that both triangles face up, matching the normals.
    static const MeshPtr mesh = [] {
        lf::Mesh m;
        const glm::vec4 near(0.2f, 0.19f, 0.14f, 1), far(0, 0, 0, 1);
        m.positions = {{-0.25f, 0, 0}, {0.25f, 0, 0}, {0.9f, 0, 6}, {-0.9f, 0, 6}};
        m.normals.assign(4, {0, 1, 0});
        m.uvs.assign(4, {0, 0});
        m.colors = {near, near, far, far};
        m.indices = {0, 3, 2, 0, 2, 1};
        return Finish(std::move(m));
    }();
    return mesh;
}

MaterialPtr BeamGlow() {
    static const MaterialPtr material = [] {
        // White, so that the fade comes from the colours in the mesh's vertices.
        MaterialPtr m = Glow({1, 1, 1});
        m->blendMode = lf::BlendMode::Additive;
        m->doubleSided = true;
        return m;
    }();
    return material;
}

// The vertices are white because the colour comes from the paint material, which lets one mesh
// serve every paint of a model.
MeshPtr BodyMesh(const Shape& s) {
    lf::Mesh m;
    glm::vec3 white(1);
    float top = s.bodyLift + s.body.y;
    AppendBox(m, {0, s.bodyLift + s.body.y / 2, 0}, s.body, white);
    // The wedge is 1.5 long and centred 0.75 behind the nose, so its front end is flush with the
    // body. On the sports car that is z 0.7 to 2.2, just clear of the cabin, which ends at 0.4.
    if (s.noseWedge)
        AppendWedge(m, {0, top + 0.09f, s.body.z / 2 - 0.75f}, {s.body.x * 0.98f, 0.18f, 1.5f},
                    white, {0, 180, 0});
    AppendBox(m, {0, top + s.cabin.y / 2, s.cabinZ}, s.cabin, white);
    return Finish(std::move(m));
}

// The parts that keep their colour whatever the paint. Their colours are in the vertices, and
// BuildCar draws them with a plain white material as a part separate from the body.
MeshPtr TrimMesh(const Shape& s) {
    lf::Mesh m;
    float top = s.bodyLift + s.body.y;
    float half = s.body.z / 2;
    // Windows: a dark band round the cabin, a touch proud of it.
    AppendBox(m, {0, top + s.cabin.y * 0.52f, s.cabinZ},
              {s.cabin.x + 0.04f, s.cabin.y * 0.62f, s.cabin.z + 0.04f}, Palette::glass);
    // Bumpers and sills.
    AppendBox(m, {0, s.bodyLift + 0.1f, half + 0.05f}, {s.body.x + 0.04f, 0.2f, 0.14f},
              Palette::trim);
    // Each bumper sinks 0.02 into the body and stands 0.12 out of it, so no gap shows at the
    // joint.
    AppendBox(m, {0, s.bodyLift + 0.1f, -half - 0.05f}, {s.body.x + 0.04f, 0.2f, 0.14f},
              Palette::trim);
    AppendBox(m, {0, s.bodyLift + 0.33f, half + 0.03f}, {s.body.x * 0.45f, 0.14f, 0.06f},
              Palette::chrome);
    return Finish(std::move(m));
}

// Each set of lamps hangs under a group of its own, and Links gets the group, so a whole set can
// be reached through one transform.
void Lamps(lf::SceneObject& root, const Shape& s, Links& links) {
    static const MaterialPtr head = Glow(Palette::headlight);
    static const MaterialPtr tail = Glow(Palette::tailLight);
    static const MaterialPtr blink = Glow(Palette::indicator);
    // For the sedan this gives lamps at height 0.723, 0.62 to either side and 2.17 from the
    // centre. The extra 0.02 in `half` brings the lamp faces out of the body instead of burying
    // them in it.
    float y = s.bodyLift + s.body.y * 0.65f;
    float half = s.body.z / 2 + 0.02f;
    float side = s.body.x / 2 - 0.28f;
    // The beams hang under this group too, so they follow the lamps. They lie at 0.03, just above
    // the top of the car's shadow at 0.025, where the two overlap in front of the nose.
    lf::SceneObject& heads = Group(root, "HeadLights");
    for (float x : {-side, side}) {
        Part(heads, "Lamp", UnitBox(), head, {x, y, half}, {0.42f, 0.14f, 0.05f});
        // A soft pool of light thrown on the road ahead of each lamp.
        Part(heads, "Beam", Beam(), BeamGlow(), {x * 1.15f, 0.03f, half + 0.1f}, {1, 1, 1});
    }
    links.headLights = heads.transform();
    lf::SceneObject& tails = Group(root, "TaleLights");
    for (float x : {-side, side})
        Part(tails, "Lamp", UnitBox(), tail, {x, y, -half}, {0.44f, 0.16f, 0.05f});
    // The right side is +x. The lamp is 0.12 wide and centred 0.06 in from the edge, so it ends
    // flush with the body's side.
    lf::SceneObject& right = Group(root, "RightIndicator");
    Part(right, "Lamp", UnitBox(), blink, {s.body.x / 2 - 0.06f, y, half - 0.05f},
         {0.12f, 0.1f, 0.12f});
    lf::SceneObject& left = Group(root, "LeftIndicator");
    Part(left, "Lamp", UnitBox(), blink, {-s.body.x / 2 + 0.06f, y, half - 0.05f},
         {0.12f, 0.1f, 0.12f});
    links.taleLights = tails.transform();
    links.rightIndicator = right.transform();
    links.leftIndicator = left.transform();
}

// A wheel's centre is one radius up, so the tyre touches the road at height 0. The centres are
// 0.12 in from the body's side and the tyres 0.3 wide, which leaves 0.03 showing outside it.
void Wheels(lf::SceneObject& root, const Shape& s, Links& links, const MaterialPtr& tyre) {
    lf::SceneObject& wheels = Group(root, "Wheels");
    float r = s.wheelRadius;
    for (float z : {s.axle, -s.axle})
        for (float x : {-(s.body.x / 2 - 0.12f), s.body.x / 2 - 0.12f})
            Part(wheels, "Wheel", Wheel(), tyre, {x, r, z}, {0.3f, r * 2, r * 2});
    links.wheels = wheels.transform();
}

// The car itself; `paints` are the colour variants it may take. Its box collider is a
// trigger on enemies, so that cars pass through each other and report every touch once.
Links& BuildCar(lf::SceneObject& root, const Shape& s, const std::vector<MaterialPtr>& paints,
                bool trigger) {
    static const MaterialPtr tyre = Paint({1, 1, 1});
    static const MaterialPtr plain = Paint({1, 1, 1});
    auto& links = root.Add<Links>();
    // One body and one trim mesh per model, shared by every car of it, so cars of the same
    // model and paint are drawn together.
    static std::map<std::string, std::pair<MeshPtr, MeshPtr>> meshes;
    // `made` is true only when the name was not in the map yet, so the meshes are built for the
    // first car of a model and found again for the later ones.
    auto [shared, made] = meshes.try_emplace(s.name);
    if (made) shared->second = {BodyMesh(s), TrimMesh(s)};
    // The list of paints must not be empty; Enemy sees to that by adding a default paint.
    lf::SceneObject& body = Part(root, "Body", shared->second.first, paints.front(), {0, 0, 0});
    Part(root, "Trim", shared->second.second, plain, {0, 0, 0});
    lf::SceneObject& shadow = Part(root, "Shadow", UnitBox(), Shadow(), {0, 0.02f, 0},
                                   {s.body.x + 0.3f, 0.01f, s.body.z + 0.3f});
    links.actualBody = body.transform();
    links.shadow = shadow.transform();
    links.materials = paints;
    // One entry per paint, so an index into the paints is also valid here, though every tyre looks
    // the same.
    links.wheelsmaterials.assign(paints.size(), tyre);
    Lamps(root, s, links);
    Wheels(root, s, links, tyre);
    auto& collider = root.Add<lf::BoxCollider>();
    // A little below the road's surface, so rays cast at road level start inside.
    float bottom = -0.02f;
    // The box runs from -0.02 to the cabin roof: for the sedan a height of 1.52 centred at 0.74.
    // It has the body's width and length, so the bumpers stick out of it by 0.12 at each end.
    float height = s.bodyLift + s.body.y + s.cabin.y;
    collider.center = {0, (height + bottom) / 2, 0};
    collider.size = {s.body.x, height - bottom, s.body.z};
    collider.isTrigger = trigger;
    return links;
}

// A gunship hovering over the lane: the fuselage 2 m up, a tail boom, skids and a main
// rotor that the Helicopter behaviour spins. Its box reaches down to the road, so it rams
// and is seen by the look-ahead as a car is.
constexpr const char* kHelicopter = "Helicopter";
// Height of the fuselage's underside; the other heights of the helicopter are given from it, but
// the skids hang lower, down to 1.5.
constexpr float kHover = 2.0f;

// Fills in the same Links as BuildCar, down to an empty wheels group, so BuildEnemy can treat both
// results alike.
Links& BuildHelicopter(lf::SceneObject& root, const std::vector<MaterialPtr>& paints) {
    static const MaterialPtr plain = Paint({1, 1, 1});
    static const MaterialPtr dark = Paint(Palette::trim);
    static const MeshPtr fuselage = [] {
        lf::Mesh m;
        AppendBox(m, {0, kHover + 0.65f, 0.2f}, {1.5f, 1.3f, 3.0f}, glm::vec3(1));
        AppendBox(m, {0, kHover + 0.75f, -2.6f}, {0.4f, 0.4f, 2.8f}, glm::vec3(1));
        AppendBox(m, {0, kHover + 1.25f, -3.9f}, {0.12f, 1.0f, 0.7f}, glm::vec3(1));
        return Finish(std::move(m));
    }();
    static const MeshPtr fittings = [] {
        lf::Mesh m;
        AppendBox(m, {0, kHover + 0.85f, 1.45f}, {1.3f, 0.75f, 0.7f}, Palette::glass);
        for (float x : {-0.75f, 0.75f}) {
            AppendBox(m, {x, kHover - 0.45f, 0.1f}, {0.1f, 0.1f, 3.0f}, Palette::trim);
            for (float z : {-0.7f, 0.9f})
                AppendBox(m, {x * 0.8f, kHover - 0.2f, z}, {0.08f, 0.5f, 0.08f}, Palette::trim);
        }
        // The mast ends at 3.625, exactly where the underside of the main rotor begins.
        AppendBox(m, {0, kHover + 1.45f, 0.2f}, {0.18f, 0.35f, 0.18f}, Palette::trim);
        AppendBox(m, {0.12f, kHover + 1.25f, -3.95f}, {0.04f, 1.1f, 0.16f}, Palette::trim);
        return Finish(std::move(m));
    }();
    // Centred on its own origin and kept out of the fittings mesh, so the rotor can turn about the
    // mast while the rest stays still.
    static const MeshPtr blades = [] {
        lf::Mesh m;
        AppendBox(m, {0, 0, 0}, {0.28f, 0.05f, 7.6f}, glm::vec3(1));
        AppendBox(m, {0, 0, 0}, {7.6f, 0.05f, 0.28f}, glm::vec3(1));
        return Finish(std::move(m));
    }();
    static const MaterialPtr head = Glow(Palette::headlight);
    static const MaterialPtr tail = Glow(Palette::tailLight);
    static const MaterialPtr blink = Glow(Palette::indicator);

    auto& links = root.Add<Links>();
    lf::SceneObject& body = Part(root, "Body", fuselage, paints.front(), {0, 0, 0});
    Part(root, "Trim", fittings, plain, {0, 0, 0});
    lf::SceneObject& shadow =
        Part(root, "Shadow", UnitBox(), Shadow(), {0, 0.02f, 0}, {2.2f, 0.01f, 4.2f});
    links.actualBody = body.transform();
    links.shadow = shadow.transform();
    links.materials = paints;
    links.wheelsmaterials.assign(paints.size(), plain);
    lf::SceneObject& heads = Group(root, "HeadLights");
    Part(heads, "Lamp", UnitBox(), head, {0, kHover + 0.2f, 1.72f}, {0.5f, 0.14f, 0.05f});
    lf::SceneObject& tails = Group(root, "TaleLights");
    Part(tails, "Lamp", UnitBox(), tail, {0, kHover + 1.8f, -3.9f}, {0.14f, 0.14f, 0.14f});
    lf::SceneObject& right = Group(root, "RightIndicator");
    Part(right, "Lamp", UnitBox(), blink, {0.78f, kHover + 0.6f, 0.6f}, {0.06f, 0.12f, 0.12f});
    lf::SceneObject& left = Group(root, "LeftIndicator");
    Part(left, "Lamp", UnitBox(), blink, {-0.78f, kHover + 0.6f, 0.6f}, {0.06f, 0.12f, 0.12f});
    links.headLights = heads.transform();
    links.taleLights = tails.transform();
    links.rightIndicator = right.transform();
    links.leftIndicator = left.transform();
    links.wheels = Group(root, "Wheels").transform();  // none: it flies

    lf::SceneObject& fan = Part(root, "MainFan", blades, dark, {0, kHover + 1.65f, 0.2f});
    auto& rotor = root.Add<Helicopter>();
    rotor.mainFan = fan.transform();
    // The rotor's sound source sits on a child because BuildEnemy adds another one to the root.
    lf::SceneObject& chop = Group(root, "RotorSound");
    chop.Add<lf::SoundSource>();
    chop.Add<RotorSound>().clip = SoundBank::Rotor();

    // The box spans heights -0.02 to 3.5, with the same bottom as a car's. At 4.4 long it ends at
    // z -2.2, so most of the tail boom, the fin and the main rotor lie outside it.
    auto& collider = root.Add<lf::BoxCollider>();
    collider.center = {0, (kHover + 1.5f) / 2 - 0.01f, 0};
    collider.size = {1.9f, kHover + 1.5f + 0.02f, 4.4f};
    collider.isTrigger = true;
    return links;
}

// Gives null for any other name, "Helicopter" and "Pickup" included, so callers must tell the
// helicopter from an unknown model themselves.
const Shape* ShapeNamed(std::string_view model) {
    for (const Shape* s : {&kSedan, &kHatch, &kVan, &kSports})
        if (model == s->name) return s;
    return nullptr;
}

// A null `s` means the helicopter; Enemy has already replaced unknown models by the sedan.
void BuildEnemy(lf::SceneObject& root, const Shape* s, const EnemyKind& kind,
                const std::vector<MaterialPtr>& paints) {
    root.tag = "enemy";
    Links& links = s ? BuildCar(root, *s, paints, true) : BuildHelicopter(root, paints);
    // The component is added only for a style other than plain; a kind for which Parse gives no
    // style goes without it as well.
    if (auto style = EngagedMovement::Parse(kind.movement);
        style && *style != EngagedMovement::Style::plain)
        root.Add<EngagedMovement>().style = *style;
    auto& stats = root.Add<Opponent>();
    stats.fullHealth = kind.fullHealth;
    stats.giveDamage = kind.giveDamage;
    stats.score = kind.score;
    root.Add<EnemyCollision>();
    root.Add<lf::SoundSource>();
    auto& roll = root.Add<RollOn>();
    roll.body = links.actualBody;
    roll.shadow = links.shadow;
    roll.explosion = ExplosionEffect::Template();
    roll.blastEffect = ExplosionEffect::RollStart();
    roll.blast = SoundBank::Crunch();
}

void BuildPlayer(lf::SceneObject& root) {
    static const std::vector<MaterialPtr> paint{Paint(Palette::playerPaint)};
    static const MaterialPtr bed = Paint(Palette::trim);
    // A pickup: short cabin at the front, an open bed behind carrying the gun mount.
    constexpr Shape pickup{
        "Pickup", {2.0f, 0.7f, 4.8f}, 0.4f, {1.85f, 0.75f, 1.8f}, 0.9f, 0.42f, 1.55f, false};
    // WeaponTemplates::Bullet names this tag in its IgnoreTag list, so the two must change
    // together.
    root.tag = "player";
    // Not a trigger, unlike the enemies' boxes.
    BuildCar(root, pickup, paint, false);
    auto& health = root.Add<PlayerHealth>();
    health.fullHealth = kPlayerFullHealth;
    health.healthBlinkerPrefab = HudTemplates::HealthBlinker();
    health.deadEffect = ExplosionEffect::Template();
    float bedTop = pickup.bodyLift + pickup.body.y;
    Part(root, "BedFloor", UnitBox(), bed, {0, bedTop + 0.01f, -1.2f}, {1.7f, 0.04f, 2.2f});
    // The gun stands on a pedestal so it clears the cab roof.
    Part(root, "Pedestal", UnitBox(), bed, {0, bedTop + 0.25f, -1.25f}, {0.7f, 0.5f, 0.7f});
    // MountOnlyGun finds the mount by this name. It stands at bedTop + 0.5 = 1.6, the top of the
    // pedestal, and its scale carries over to the guns under it.
    lf::SceneObject& guns = Group(root, "GunsParent", {0, bedTop + 0.5f, -1.25f});
    guns.transform().SetLocalScale(glm::vec3(1.6f));
    GunTemplates::BuildAll(guns);
}
}  // namespace

const lf::Template& PlayerPickup() {
    static const lf::Template prefab("PlayerCar", BuildPlayer);
    return prefab;
}

void MountOnlyGun(lf::SceneObject& pickup, int gun) {
    lf::Transform* guns = pickup.transform().Find("GunsParent");
    if (!guns) return;
    // With seven guns, 0 or 8 becomes 1. On an empty mount the loop below has nothing to do.
    if (gun < 1 || gun > guns->childCount()) gun = 1;
    // Guns count from 1 and children from 0, so gun 3 is child 2. The children's order under the
    // mount therefore decides which number shows which gun.
    for (int i = 0; i < guns->childCount(); ++i)
        guns->GetChild(i)->object().SetActiveFlag(i + 1 == gun);
}

// Accepts "Helicopter" besides the car shapes, but not "Pickup", which is the player's alone.
bool HasEnemyModel(std::string_view model) {
    return ShapeNamed(model) != nullptr || model == kHelicopter;
}

// The cache goes by name alone: a second kind with the same name gets the first one's template,
// whatever its other fields say.
const lf::Template& Enemy(const EnemyKind& kind) {
    // One prefab and one set of paint materials per kind, so cars of a kind draw together.
    static std::map<std::string, std::unique_ptr<lf::Template>, std::less<>> made;
    auto it = made.find(kind.name);
    if (it != made.end()) return *it->second;
    const Shape* shape = ShapeNamed(kind.model);
    // An unknown model falls back to the sedan, so from here on a null shape can only mean the
    // helicopter.
    if (!shape && kind.model != kHelicopter) shape = &kSedan;
    auto paints = std::make_shared<std::vector<MaterialPtr>>();
    for (glm::vec3 c : kind.paints) paints->push_back(Paint(c));
    // BuildCar and BuildHelicopter take the first paint without checking, so there has to be one.
    if (paints->empty()) paints->push_back(Paint(Palette::enemyPaints[0]));
    // The builder runs after this call has returned, so it holds its own copy of the kind and a
    // share in the paints. The shape may stay a plain pointer, as the shapes are constants that
    // last as long as the program.
    auto prefab = std::make_unique<lf::Template>(
        kind.name,
        [shape, kind, paints](lf::SceneObject& root) { BuildEnemy(root, shape, kind, *paints); });
    // Entries are never removed and a map does not move them, so the returned reference stays
    // valid as more kinds are added.
    return *made.emplace(kind.name, std::move(prefab)).first->second;
}

// Weights 3 and 1 give a list of four, three of them the first kind. Names missing from the table
// and weights of zero or less add nothing, so the list can come out empty.
std::vector<lf::Template> EnemyMix(const EnemyTable& kinds, const LevelRow& row) {
    std::vector<lf::Template> list;
    for (const auto& [name, weight] : row.mix)
        if (const EnemyKind* kind = kinds.Find(name))
            for (int i = 0; i < weight; ++i) list.push_back(Enemy(*kind));
    return list;
}

// Weights play no part here. Names missing from the table are skipped, so the list can be shorter
// than the row's or empty.
std::vector<lf::Template> SureEnemies(const EnemyTable& kinds, const LevelRow& row) {
    std::vector<lf::Template> list;
    for (const std::string& name : row.always)
        if (const EnemyKind* kind = kinds.Find(name)) list.push_back(Enemy(*kind));
    return list;
}

}  // namespace VehicleTemplates
