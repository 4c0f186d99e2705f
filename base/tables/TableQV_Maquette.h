// What the five template tables (report cards, multi-year report cards, ECTS summaries,
// marks and competence transcripts) share: a unique label, a default flag, header and footer
// banner models and two signatures, with their indexes, references and searches, and the
// fields every new template starts with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_ModeleBanniere.h"
#include "base/tables/TableQV_Signature.h"
#include "base/tables/Type_OptionsMaquettes.h"

namespace qv {

// The texts new templates are created with.
extern const char* const KNomEnteteMaquette;
extern const char* const KNomSignataire1Maquette;
extern const char* const KNomSignataire2Maquette;
extern const char* const KLibelleCorrectionMaquette;
extern const char* const KLibelleMoyenneCorrigeeMaquette;

template <class T>
class TXiMaquetteQV : public TXiTableQV<T> {
public:
  // Index 2 holds the default flag, after the kind of template where there are several.
  TXiMaquetteQV(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures, std::vector<std::string> AChampsDefaut)
      : FModelesBanniere(AModelesBanniere), FSignatures(ASignatures) {
    this->DeclarerIndex({IndexUnique<T>({"Libelle"}), IndexNonUnique<T>(std::move(AChampsDefaut)),
                         IndexNonUnique<T>({"NumeroModeleBanniereEntete"}), IndexNonUnique<T>({"NumeroModeleBannierePied"}),
                         IndexNonUnique<T>({"NumeroSignature1"}), IndexNonUnique<T>({"NumeroSignature2"})});
    this->DeclarerReferences({ReferenceParNumero("NumeroModeleBanniereEntete", AModelesBanniere, true),
                              ReferenceParNumero("NumeroModeleBannierePied", AModelesBanniere, true),
                              ReferenceParNumero("NumeroSignature1", ASignatures, true),
                              ReferenceParNumero("NumeroSignature2", ASignatures, true)});
  }

  TXiModeleBanniere* ModelesBanniere() const { return FModelesBanniere; }
  TXiSignature* Signatures() const { return FSignatures; }
  uint32_t MaquetteDeLibelle(const std::string& ALibelle) const { return this->NumeroPar(1, 0, &T::Libelle, ALibelle); }
  std::vector<uint32_t> MaquettesDeBanniereEntete(uint32_t AModele) const {
    return this->ListePar(3, 0, &T::NumeroModeleBanniereEntete, AModele);
  }
  std::vector<uint32_t> MaquettesDeBannierePied(uint32_t AModele) const {
    return this->ListePar(4, 0, &T::NumeroModeleBannierePied, AModele);
  }

protected:
  // The fields every new template starts with: the title, the header of the parameters with
  // the default header banner, no footer, the student's birth date, class size and class,
  // and the two signatories named but not shown.
  void InitialiserCommun(T& ARecord, const std::string& ATitre) const {
    ARecord.EstParDefaut = false;
    ARecord.Titre = ATitre;
    ARecord.OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
    ARecord.NomEntete = KNomEnteteMaquette;
    ARecord.NumeroModeleBanniereEntete = FModelesBanniere ? FModelesBanniere->ModeleEnteteParDefaut() : 0;
    ARecord.NumeroModeleBannierePied = 0;
    ARecord.OptionsAffichageEleve = {TOAERB_AfficherDateNaissance, TOAERB_AfficherEffectifClasse,
                                     TOAERB_AfficherLibelleClasse};
    ARecord.OptionsAffichageMentionParticuliere = {};
    ARecord.AvecSignataire1 = false;
    ARecord.AvecSignataire2 = false;
    ARecord.NomSignataire1 = KNomSignataire1Maquette;
    ARecord.NomSignataire2 = KNomSignataire2Maquette;
    ARecord.NumeroSignature1 = 0;
    ARecord.NumeroSignature2 = 0;
  }

private:
  TXiModeleBanniere* FModelesBanniere;
  TXiSignature* FSignatures;
};

// The tables with one default template, the first flagged in index order; it may not be
// deleted while flagged (every template may while none is).
template <class T>
class TXiMaquetteUnDefautQV : public TXiMaquetteQV<T> {
public:
  TXiMaquetteUnDefautQV(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures)
      : TXiMaquetteQV<T>(AModelesBanniere, ASignatures, {"EstParDefaut"}) {
    this->DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::ArticleProtege([this] { return MaquetteParDefaut(); }));
  }
  uint32_t MaquetteParDefaut() const { return this->NumeroPar(2, 1, &T::EstParDefaut, true); }
};

}  // namespace qv

#define QV_MAQUETTE_QV_EXTERNE(T) \
  QV_TABLE_QV_EXTERNE(T)          \
  extern template class ::qv::TXiMaquetteQV<T>;
#define QV_MAQUETTE_QV_INSTANCE(T) \
  QV_TABLE_QV_INSTANCE(T)          \
  template class ::qv::TXiMaquetteQV<T>;
#define QV_MAQUETTE_UN_DEFAUT_EXTERNE(T) \
  QV_MAQUETTE_QV_EXTERNE(T)              \
  extern template class ::qv::TXiMaquetteUnDefautQV<T>;
#define QV_MAQUETTE_UN_DEFAUT_INSTANCE(T) \
  QV_MAQUETTE_QV_INSTANCE(T)              \
  template class ::qv::TXiMaquetteUnDefautQV<T>;
