#include "core/base/vocabulary/FichierExterne.h"

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Formatter.h"

namespace qv {

namespace {
constexpr std::string_view CTextesCompteRendu[] = {
    "Succès",
    "Erreur indéterminée",
    "Le fichier externe n'existe pas dans la base",
    "Le fichier externe est utilisé par un autre processus",
    "Le fichier physique est desynchronisé des informations de la base",
    "Erreur de copie de flux",
    "L'article n'existe pas dans la base",
    "Erreur lors de la création des répertoires",
    "Erreur lors du renommage du fichier physique",
    "Erreur lors de la suppression du fichier physique",
};

std::string Joindre(const std::string& ARacine, const std::string& ASousRepertoire) {
  if (ARacine.empty()) return ASousRepertoire;
  if (ASousRepertoire.empty()) return ARacine;
  const bool LFinSeparateur = ARacine.back() == '/';
  const bool LDebutSeparateur = ASousRepertoire.front() == '/';
  if (LFinSeparateur && LDebutSeparateur) return ARacine + ASousRepertoire.substr(1);
  if (LFinSeparateur || LDebutSeparateur) return ARacine + ASousRepertoire;
  return ARacine + '/' + ASousRepertoire;
}
}  // namespace

std::string CompteRenduActionFichierExterneEnChaine(TypeCompteRenduActionFichierExterne AValeur) {
  return TexteDeValeur(AValeur, CTextesCompteRendu, CTextesCompteRendu[CRFEX_ErreurIndetermine]);
}

std::string TInfosGenreFichierExterne::GetRepertoireRacine() const {
  return Joindre(FRepertoireRacinePrincipal, FSousRepertoireGenre);
}
std::vector<std::string> TInfosGenreFichierExterne::GetRepertoireRacineAlternatifs() const {
  std::vector<std::string> LResultat;
  for (const std::string& R : FRepertoiresRacinePrincipauxAlternatifs) LResultat.push_back(Joindre(R, FSousRepertoireGenre));
  return LResultat;
}

std::string TResultatFichierExterne::GetMessage() {
  const std::string LTexte = CompteRenduActionFichierExterneEnChaine(FCompteRendu);
  if (FDetail.empty()) return LTexte;
  return Formater("%s (%s)", {LTexte, FDetail});
}
void TResultatFichierExterne::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireByte(FCompteRendu);
  AFormateur.EcrireString(FDetail);
}
// An outcome this side does not know is carried as read; its text is the undetermined one.
void TResultatFichierExterne::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(AFormateur.LireByte());
  FDetail = AFormateur.LireString();
}

void DeclencherResultatFichierExterne(TypeCompteRenduActionFichierExterne ACompteRendu, const std::string& ADetail) {
  TRef<IResultat> LResultat = InterfaceDe<IResultat>(Creer<TResultatFichierExterne>(ACompteRendu, ADetail));
  LeverExceptionDuResultat(*LResultat);
}

void TSubstitutionParDomaine::SetSubstitution(uint32_t ANumeroRelation, const TypeDomaine& ADomaine, uint32_t AValeur) {
  const TypeDomaine LDomaine = ADomaine * FDomaineFiltre;
  if (LDomaine.EstVide()) return;
  auto& LVecteur = FSubstitutions[ANumeroRelation];
  if (!LVecteur) LVecteur = std::make_unique<TVecteurCycleCardinal>();
  LVecteur->SetValeurs(LDomaine, AValeur);
}
const TVecteurCycleCardinal* TSubstitutionParDomaine::GetSubstitution(uint32_t ANumeroRelation) const {
  const auto I = FSubstitutions.find(ANumeroRelation);
  return I == FSubstitutions.end() ? nullptr : I->second.get();
}

QV_DECLARER_CLASSES_SERIALISABLES(TResultatFichierExterne);

}  // namespace qv
