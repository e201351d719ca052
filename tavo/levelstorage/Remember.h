#pragma once
// Remember: the base of the components that remember one aspect of their object across scene
// changes and save games. It is a ConstantID (the record is stored under that ID) with
// savePrevented: a record stored while it is set, or loaded with it set, changes nothing.
//
// SaveData() writes the component's record as compact JSON (objectID and savePrevented first, then
// the record's own fields in order); LoadData(text) reads it back. A text that is not a record of
// the component's kind (truncated, foreign or of another component) is reported with the object
// named and the component keeps its state.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tavo/kernel/ConstantID.h"
#include "tavo/levelstorage/RememberRecord.h"

namespace Tavo {

// The on/off state some remember components apply when they are created (unless data was loaded
// into them first).
enum class StartState : int { On = 0, Off = 1 };

class Remember : public ConstantID {
public:
    bool savePrevented = false;

    bool SavePrevented() const { return savePrevented; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    Remember() = default;
    // A record with objectID and savePrevented set.
    RememberRecord NewRecord() const;
    // The stored record when it can be applied: nullopt when the text is not a `recordName` (one of
    // `requiredKeys` missing; logged) or when the record is save-prevented (copied into this
    // component first).
    std::optional<RememberRecord> ReadRecord(const std::string& text, std::string_view recordName,
                                             std::initializer_list<std::string_view> requiredKeys);
    // Logs that part of a stored record could not be used, naming the object, its constant ID and
    // the record kind.
    void WarnRecordProblem(std::string_view recordName, const std::string& problem) const;
};

// A component outside this folder (RememberMoveable, say) derives from Remember, overrides
// SaveData/LoadData and VisitFields, and is registered in its own folder's type list with
// .Base<ConstantID>(): level storage finds every Remember through the constant-ID registry, so
// nothing here needs to know it.

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::StartState> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "On"}, {1, "Off"}};
        return names;
    }
};
}  // namespace Engine
