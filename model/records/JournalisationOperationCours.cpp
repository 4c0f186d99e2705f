#include "model/records/JournalisationOperationCours.h"

#include <typeindex>

#include "model/records/BaseXi.h"

namespace qv {

void TJournalisationOperationCours::Enregistrer(TBaseXi& ABase, TJournalisationOperationCours* AJournal, bool AProprietaire) {
  ABase.EnregistrerObjet(std::type_index(typeid(TJournalisationOperationCours)), AJournal, AProprietaire);
}

TJournalisationOperationCours* TJournalisationOperationCours::JournalDeLaBase(const TBaseXi& ABase) {
  TObjet* L = nullptr;
  if (!ABase.ObjetsParClasse().TryGet_(std::type_index(typeid(TJournalisationOperationCours)), L)) return nullptr;
  return dynamic_cast<TJournalisationOperationCours*>(L);
}

void TJournalisationOperationCours::Journaliser(const TBaseXi& ABase, int32_t AOperation, uint8_t AGenre, int32_t ANumeroArticle) {
  if (TJournalisationOperationCours* L = JournalDeLaBase(ABase)) L->JournaliserOperationGenre(AOperation, AGenre, ANumeroArticle);
}

void TJournalisationOperationCours::JournaliserTexte(const TBaseXi& ABase, const std::string& AOperation, uint8_t AGenre,
                                                     int32_t ANumeroArticle) {
  if (TJournalisationOperationCours* L = JournalDeLaBase(ABase)) L->JournaliserOperationGenre(AOperation, AGenre, ANumeroArticle);
}

}  // namespace qv
