// External files (documents, attachments, pictures kept in folders beside the base, one
// sub-folder per kind): the kinds and their folders, the outcome of an operation on one as a
// result that travels to the client, and per-cycle substitutions of relation numbers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/serialisation/Resultat.h"
#include "model/domains/CardinalDomaine.h"
#include "model/domains/Domaine.h"

namespace qv {

QV_ENUMERATION(TypeCompteRenduActionFichierExterne, CRFEX_OK, CRFEX_ErreurIndetermine, CRFEX_FichierInexistant,
               CRFEX_FichierVerrouille, CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux, CRFEX_ArticleInexistant,
               CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique,
               CRFEX_ErreurSuppressionFichierPhysique)
QV_ENUMERATION(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TEnsembleDe<TypeOptionGenreFichierExterne>;

std::string CompteRenduActionFichierExterneEnChaine(TypeCompteRenduActionFichierExterne AValeur);

// One kind of external file.
struct TInfosGenreFichierExterne {
  uint32_t FGenre = 0;
  std::string FRepertoireRacinePrincipal;
  std::vector<std::string> FRepertoiresRacinePrincipauxAlternatifs;
  std::string FSousRepertoireGenre;
  TypeOptionsGenreFichierExterne FOptions;

  std::string GetRepertoireRacine() const;
  std::vector<std::string> GetRepertoireRacineAlternatifs() const;
};

struct IResultatFichierExterne : IInterface {
  QV_INTERFACE("{707DD6AE-5280-4A3D-B3D1-197CB0909B91}");
  virtual TypeCompteRenduActionFichierExterne GetCompteRendu() = 0;
};

class TResultatFichierExterne : public TAvecInterfaces<TResultat, IResultatFichierExterne> {
  QV_CLASSE_SERIALISABLE(TResultatFichierExterne, TResultat)
  explicit TResultatFichierExterne(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}
  TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, std::string ADetail)
      : TAvecInterfaces(true), FCompteRendu(ACompteRendu), FDetail(std::move(ADetail)) {}

  std::string GetMessage() override;
  bool EstUneErreur() override { return FCompteRendu != CRFEX_OK; }
  TypeCompteRenduActionFichierExterne GetCompteRendu() override { return FCompteRendu; }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  TypeCompteRenduActionFichierExterne FCompteRendu = CRFEX_OK;
  std::string FDetail;
};

// Raises the exception that a new result with this outcome and detail creates for itself.
[[noreturn]] void DeclencherResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu,
                                                   const std::string& ADetail);

// For relation numbers (a course's room relation, say), a replacement value per cycle,
// restricted to the filter domain.
class TSubstitutionParDomaine {
public:
  explicit TSubstitutionParDomaine(const TypeDomaine& ADomaineFiltre) : FDomaineFiltre(ADomaineFiltre) {}

  void SetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine, uint32_t AValeur);
  // Null when the relation has no substitution.
  const TVecteurCycleCardinal* GetSubstitution(uint32_t ANumeroRelation) const;
  size_t NbSubstitutions() const { return FSubstitutions.size(); }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }

private:
  std::map<uint32_t, std::unique_ptr<TVecteurCycleCardinal>> FSubstitutions;
  TypeDomaine FDomaineFiltre;
};

}  // namespace qv
