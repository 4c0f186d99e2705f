// The daily journal of the operations users perform on courses, as the services of a
// planning base reach it: the journal object is registered on the base under this class
// (the product's implementation lives with the server), and the helpers write to the journal
// of a base whether or not one is attached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Objet.h"

namespace qv {

class TBaseXi;

class TJournalisationOperationCours : public TObjet {
public:
  virtual std::string GetCheminCompletJournal() = 0;
  virtual std::vector<std::string> GetListeStreamJounaux() = 0;
  // AGenre: 0 no article, 1 a course, 2 an article attached to a course.
  virtual void JournaliserOperationGenre(int32_t AOperation, uint8_t AGenre, int32_t ANumeroArticle) = 0;
  virtual void JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre, int32_t ANumeroArticle) = 0;
  virtual void EffacerLesJournauxInutiles() = 0;
  virtual void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) = 0;
  virtual void MettreAJourTimerJournal() = 0;
  virtual void OuvrirJournalAujourdhui() = 0;
  virtual void FermerJournal() = 0;

  // Registers AJournal on ABase under this class (a subclass is registered as the journal);
  // the base frees it when AProprietaire.
  static void Enregistrer(TBaseXi& ABase, TJournalisationOperationCours* AJournal, bool AProprietaire);
  // Nil when the base has no journal.
  static TJournalisationOperationCours* JournalDeLaBase(const TBaseXi& ABase);
  static void Journaliser(const TBaseXi& ABase, int32_t AOperation, uint8_t AGenre, int32_t ANumeroArticle);
  static void JournaliserTexte(const TBaseXi& ABase, const std::string& AOperation, uint8_t AGenre, int32_t ANumeroArticle);
};

}  // namespace qv
