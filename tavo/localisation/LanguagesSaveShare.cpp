/*
 * Passes the save game's mainData on to RuntimeLanguages in both directions, using neither the
 * player data nor the selective-load choices.
 */
#include "tavo/localisation/LanguagesSaveShare.h"

#include "tavo/localisation/RuntimeLanguages.h"
#include "tavo/save/SaveData.h"

namespace Tavo {

void LanguagesSaveShare::Save(SaveData& data, PlayerData&) {
    languages_.SaveMainData(data.mainData);
}

void LanguagesSaveShare::Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) {
    languages_.LoadMainData(data.mainData);
}

}  // namespace Tavo
