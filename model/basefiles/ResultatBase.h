// Results of the operations a client asks of a base: refusals tied to one table operation
// (article missing, creation, modification or deletion refused, default article), generic
// refusals (rights, elements, cancellations), missing document templates, the array results
// with their factories, the exceptions services raise directly, and the guards that keep a
// table's default article from being modified or deleted.
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Resultat.h"
#include "model/basefiles/DonneeFichierBase.h"
#include "model/basefiles/ResultatOperationTableau.h"
#include "model/records/CustomXi.h"

namespace qv {

struct IBaseArticleInexistant : IInterface {
  QV_INTERFACE("{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}");
};

struct IResultatDroitsInsuffisant : IInterface {
  QV_INTERFACE("{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}");
};

// Declares a result class that only changes the message (and the parent's constructor).
#define QV_RESULTAT_MESSAGE(NOM, PARENT, MESSAGE)                    \
  class NOM : public PARENT {                                        \
    QV_CLASSE_SERIALISABLE(NOM, PARENT)                              \
    explicit NOM(bool AAutoLiberation = true) : PARENT(AAutoLiberation) {} \
    std::string GetMessage() override { return MESSAGE; }            \
  }

class TResultatBase : public TErreur_ {
  QV_CLASSE_SERIALISABLE(TResultatBase, TErreur_)
  explicit TResultatBase(bool AAutoLiberation = true) : TErreur_(AAutoLiberation) {}
};

// The tables stay on this side: they are not serialised.
class TResultatBaseOperationTable : public TResultatBase {
  QV_CLASSE_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)
  explicit TResultatBaseOperationTable(bool AAutoLiberation = true) : TResultatBase(AAutoLiberation) {}
  TResultatBaseOperationTable(TDonneeFichierBase* AZudXi, TCustomXi* AXi) : TResultatBase(true), FZudXi(AZudXi), FXi(AXi) {}

  TDonneeFichierBase* FZudXi = nullptr;
  TCustomXi* FXi = nullptr;
};

class TResultatBaseArticleInexistant : public TAvecInterfaces<TResultatBaseOperationTable, IBaseArticleInexistant> {
  QV_CLASSE_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
  explicit TResultatBaseArticleInexistant(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  std::string GetMessage() override { return "Article Inexistant"; }
};

// FInfosIndex: the text of the hook (a unique index, say) that refused the article.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  QV_CLASSE_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
  explicit TResultatBaseInfosIndex(bool AAutoLiberation = true) : TResultatBaseOperationTable(AAutoLiberation) {}
  TResultatBaseInfosIndex(TDonneeFichierBase* AZudXi, TCustomXi* AXi, std::string AInfosIndex)
      : TResultatBaseOperationTable(AZudXi, AXi), FInfosIndex(std::move(AInfosIndex)) {}

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::string FInfosIndex;

protected:
  // AMessage, followed under the debug option by the hook's text and the table's name.
  std::string MessageAvecDetails(const std::string& AMessage);
};

// A refusal by a named hook travels as a cancellation, any other as an error.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  QV_CLASSE_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MessageAvecDetails("Cet article existe déjà"); }
  bool EstUneAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  QV_CLASSE_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MessageAvecDetails("Modification impossible"); }
  bool EstUneAnnulation() override { return !FInfosIndex.empty(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  QV_CLASSE_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return "Suppression impossible"; }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  QV_CLASSE_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return "Le traitement n'est pas autorisé sur un article par défaut"; }
};

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  QV_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
  explicit TResultatBaseAnnulationTraitementAvecErreur(bool AAutoLiberation = true) : TResultatBase(AAutoLiberation) {}
  std::string GetMessage() override { return "Erreur sur traitement comptabilisée dans les Echecs"; }
  bool EstUneAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
  QV_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
  explicit TResultatBaseAnnulationTraitementSansErreur(bool AAutoLiberation = true) : TResultat(AAutoLiberation) {}
  std::string GetMessage() override { return "Erreur sur traitement comptabilisée dans les Succes"; }
  bool EstUneAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants
    : public TAvecInterfaces<TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant> {
  QV_CLASSE_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
  explicit TResultatBaseDroitsInsuffisants(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  std::string GetMessage() override { return "Droits insuffisants"; }
};

QV_RESULTAT_MESSAGE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                    "Erreur(s) lors de la suppression d'un article");
QV_RESULTAT_MESSAGE(TResultatBaseModificationElementImpossible, TResultatBase, "Modification impossible");
QV_RESULTAT_MESSAGE(TResultatBaseModificationElementParDefautImpossible, TResultatBase, "C'est un article par défaut !!");
QV_RESULTAT_MESSAGE(TResultatBaseLoginDejaUtilise, TResultatBase, "Cet identifiant est déjà utilisé !");
QV_RESULTAT_MESSAGE(TResultatErreurFichierPhoto, TResultat, "Erreur lors de la manipulation d'un fichier photo");
QV_RESULTAT_MESSAGE(TResultatLettreOriginaleInexistante, TResultatBase,
                    "L'original de ce modèle de document est introuvable sur le disque.");
QV_RESULTAT_MESSAGE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
                    "Le répertoire contenant les modèles originaux n'existe pas.");
QV_RESULTAT_MESSAGE(TResultatModeleDocumentOriginalInexistant, TResultatBase,
                    "Le modèle de document original est introuvable sur le disque.");
QV_RESULTAT_MESSAGE(TResultatModeleBanniereOriginalInexistant, TResultatBase,
                    "Le modèle de document original est introuvable sur le disque.");
QV_RESULTAT_MESSAGE(TResultatRepertoireModelesBanniereOriginauxInexistant, TResultatBase,
                    "Le répertoire contenant les modèles de'en-tête/pied de page originaux n'existe pas.");
QV_RESULTAT_MESSAGE(TResultatRepertoireModeleDocumentInexistant, TResultatBase,
                    "Le répertoire contenant les modèles de documents originaux n'existe pas.");
QV_RESULTAT_MESSAGE(TResultatBaseClassePrevNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,
                    "La classe n'est pas soumise à la pondération de 1ère chaire");
QV_RESULTAT_MESSAGE(TResultatBaseMefNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,
                    "Le mef n'est pas soumis à la pondération de 1ère chaire");

QV_RESULTAT_MESSAGE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,
                    "Erreur(s) lors de la suppression d'un tableau d'articles");
QV_RESULTAT_MESSAGE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,
                    "Erreur(s) lors de la modification d'un tableau d'articles");
QV_RESULTAT_MESSAGE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau,
                    "Erreur(s) lors de la création d'un tableau d'articles");
QV_RESULTAT_MESSAGE(TResultatBaseAJoutModifIndispoRencontreTableauPartielle, TResultatOperationTableau,
                    "Erreur lors de la modification des indisponibilités rencontres");
QV_RESULTAT_MESSAGE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau,
                    "Problème de construction de conseil pour classe");
QV_RESULTAT_MESSAGE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau,
                    "Erreur à l'affectation des options des élèves");
QV_RESULTAT_MESSAGE(TResultatBaseAjouterAuParticipantConseilTableauPartielle, TResultatOperationTableau,
                    "Erreur lors de l'ajout des indisponibilités participants conseil");
QV_RESULTAT_MESSAGE(TResultatBaseEnleverAuParticipantConseilTableauPartielle, TResultatOperationTableau,
                    "Erreur lors de la suppression des indisponibilités participants conseil");



QV_EXCEPTION_ZUD(EExceptionValeurObligatoire, EExceptionSerialisableAvecTitre);
QV_EXCEPTION_ZUD(EExceptionDoublon, EExceptionSerialisableAvecTitre);
QV_EXCEPTION_ZUD(EErreurModificationImpossible, EExceptionSerialisableAvecTitre);
QV_EXCEPTION_ZUD(EErreurCreationImpossible, EExceptionSerialisableAvecTitre);
QV_EXCEPTION_ZUD(EErreurSuppressionImpossible, EExceptionSerialisableAvecTitre);

// The editing side of a new array result, tolerant of numbers without ident or not.
TRef<IEditionResultatOperationTableau> ResultatSuppressionTableauPartielle(bool ATolerance);
TRef<IEditionResultatOperationTableau> ResultatModificationTableauPartielle(bool ATolerance);
TRef<IEditionResultatOperationTableau> ResultatCreationTableauPartielle(bool ATolerance);

// EExceptionArticleInexistant for a missing article (0 included); the exception of a
// TResultatBaseArticleParDefaut when the table keeps the article from being deleted or
// modified. The service is not consulted.
void VerifierArticleNonParDefautSuppression(const TObjet* AService, TCustomXi& ATable, uint32_t ANumero);
void VerifierArticleNonParDefautModification(const TObjet* AService, TCustomXi& ATable, uint32_t ANumero);

}  // namespace qv
