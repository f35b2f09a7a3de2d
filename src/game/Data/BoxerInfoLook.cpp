// What a boxer wears, and how he is shown.

#include "game/Data/BoxerInfo.h"

#include "framework/Android/AndroidManager.h"
#include "framework/CS/ClassHelper.h"
#include "framework/CS/Invariant.h"
#include "game/Data/KorvanSqlite.h"

#include <fmt/format.h>

namespace Zembra::Korvan {
namespace {

/// "Hair" of "2_Hair".
std::string AfterNumber(const std::string& id) {
    // "2_Hair" splits into "2" and "Hair". Whatever follows a second underscore is dropped.
    const std::vector<std::string> parts = Invariant::Split(id, '_');
    if (parts.size() < 2) throw ContentError(fmt::format("\"{}\" is not a number, \"_\" and a name", id));
    return parts[1];
}

// Slot names double as column names of `Boxer`. The answer is a reference into the row, so
// `SetProp` can assign through it.
std::string& SlotColumn(const Boxer& row, const std::string& slot) {
    auto* column = ClassHelper::GetValue<std::string>(&row, slot);
    if (!column) throw ContentError("a boxer has no slot " + slot);
    return *column;
}

std::string TexturePath(std::string_view folder, const std::string& name) {
    return fmt::format("Textures/{}{}/{}", folder, BoxerInfo::LowPath(), name);
}

std::string TattooPath(const std::string& id) {
    return TexturePath("Tattoo", Invariant::ToLower(id));
}

// These prefabs are filed by face first, so the same hair id leads to another path once `Face`
// changes.
std::string OnFacePath(const Boxer& row, std::string_view slot, const std::string& id) {
    return fmt::format("Prefabs/Boxer/{}/{}/{}", row.Face, slot, id);
}

} // namespace

BoxerInfo::BoxerInfo(std::shared_ptr<Boxer> row, const Rows<Props>& props) : BoxerInfo(std::move(row)) {
    const Fields columns = Fields::Of(*boxer);
    for (const char* slot : BoxerProp::all) {
        (*propsDict)[slot] = KorvanSqlite::GetProps(*columns.Find(slot)->As<std::string>(), props);
    }
    // Must follow the loop, as it sums what the loop has filled in. An id without an item leaves a
    // null there, which the sum skips.
    CalcProps();
}

std::string BoxerInfo::FieldName(const Props& prop) {
    return AfterNumber(prop.SubPropType);
}

void BoxerInfo::SetProp(const std::shared_ptr<Props>& prop) {
    if (!prop) throw std::invalid_argument("there is no item to put on");
    const std::string slot = FieldName(*prop);
    // An unknown slot throws here before anything is assigned, so the column and `propsDict` keep
    // naming the same item. This changes the row in memory; storing it is left to the caller.
    SlotColumn(*boxer, slot) = prop->PropID;
    (*propsDict)[slot] = prop;
    CalcProps();
}

bool BoxerInfo::Equiped(const Props& prop) const {
    // Compares ids, not objects, so another copy of the worn item, read afresh from the table,
    // counts as worn.
    return SlotColumn(*boxer, FieldName(prop)) == prop.PropID;
}

void BoxerInfo::CalcProps() {
    // Starts from zero, so that a replaced item no longer counts and repeated calls do not pile
    // up.
    extra = {};
    for (const auto& [slot, prop] : *propsDict) {
        if (!prop) continue;
        extra.Power += prop->Power;
        extra.Resistance += prop->Resistance;
        extra.Speed += prop->Speed;
        extra.Stamina += prop->Stamina;
        extra.Health += prop->Health;
    }
}

std::string BoxerInfo::Nation() const {
    return AfterNumber(Invariant::Replace(boxer->Nation, " ", ""));
}

std::string BoxerInfo::Stat() const {
    return fmt::format("{}-{}-{}-{}KO", boxer->Win, boxer->Draw, boxer->Lose, boxer->KO);
}

std::string BoxerInfo::LowPath() {
    // The suffix belongs to the folder, not the file: "Textures/Skin/Body_01" becomes
    // "Textures/Skin_Low/Body_01".
    return AndroidManager::GetInstance().largeThan23() ? "" : "_Low";
}

std::string BoxerInfo::BodyTexture() const {
    return TexturePath("Skin", boxer->Body);
}

std::string BoxerInfo::TrunkTexture() const {
    return TexturePath("Trunks", boxer->Trunks + "_D");
}

std::string BoxerInfo::ShoesTexture() const {
    return TexturePath("Shoes", boxer->Shoes + "_D");
}

std::string BoxerInfo::GlovesTexture() const {
    return TexturePath("Gloves", boxer->Gloves + "_D");
}

std::string BoxerInfo::TattoFrontTexture() const {
    return TattooPath(boxer->TattoFront);
}

std::string BoxerInfo::TattoBackTexture() const {
    return TattooPath(boxer->TattoBack);
}

std::string BoxerInfo::TattoShoulderTexture() const {
    return TattooPath(boxer->TattoShoulder);
}

std::string BoxerInfo::FaceTexture() const {
    // The skin of the face depends on the body too: `Face_02` on `Body_01` gives "Face_02/Body_01"
    // inside the folder.
    return TexturePath("Face", boxer->Face + "/" + boxer->Body);
}

std::string BoxerInfo::FacePath() const {
    return "Prefabs/Boxer/Face/" + boxer->Face;
}

std::string BoxerInfo::HairPath() const {
    return OnFacePath(*boxer, BoxerProp::Hair, boxer->Hair);
}

std::string BoxerInfo::MoustachePath() const {
    return OnFacePath(*boxer, BoxerProp::Moustache, boxer->Moustache);
}

std::string BoxerInfo::BeardPath() const {
    return OnFacePath(*boxer, BoxerProp::Beard, boxer->Beard);
}

} // namespace Zembra::Korvan
