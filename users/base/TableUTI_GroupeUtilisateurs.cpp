#include "users/base/TableUTI_GroupeUtilisateurs.h"

#include "core/base/Exceptions.h"

namespace qv {

template class TXiClientServeur<TypeGroupeUtilisateurs>;

namespace {
class TEtatXiGroupeUtilisateurs : public TEtatXiClientServeur {
public:
  uint32_t FNumeroGroupeAdministrationFixe = 0;
};
}  // namespace

TXiGroupeUtilisateurs_Base::TXiGroupeUtilisateurs_Base()
    : FIndexNom(CreerIndex(true, {"Nom"})),
      FIndexAutorisationsNom(CreerIndex(false, {"Autorisations", "Nom"})),
      FIndexOrigine(CreerIndex({"OrigineCreation"}, [this](const TypeGroupeUtilisateurs& A) {
        return EstGroupeAdministration(A) ? modeUnique : modeNonIndexe;
      })) {}

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(uint32_t AOptionsContexte) : FOptionsContexte(AOptionsContexte) {}

bool TXiGroupeUtilisateurs::PeutModifierArticle(uint32_t ANumero) {
  return TXiGroupeUtilisateurs_Base::PeutModifierArticle(ANumero) && !EstGroupeInitial(ANumero);
}

bool TXiGroupeUtilisateurs::PeutSupprimerArticle(uint32_t ANumero) {
  return TXiGroupeUtilisateurs_Base::PeutSupprimerArticle(ANumero) && !EstGroupeInitial(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiGroupeUtilisateurs_Base::Vider();
  FNumeroGroupeAdministrationFixe = 0;
  FGroupesInitiaux.Clear();
}

void TXiGroupeUtilisateurs::InitialiserArticle(TypeGroupeUtilisateurs& ARecord) const { ARecord = TypeGroupeUtilisateurs{}; }

bool TXiGroupeUtilisateurs::EstGroupeAdministration(const TypeGroupeUtilisateurs& ARecord) const {
  return EstOrigineAdministration(ARecord.OrigineCreation);
}

void TXiGroupeUtilisateurs::DefinirGroupeAdministration(uint32_t ANumero) {
  if ((FOptionsContexte & KOptionGroupeAdministrationFixe) == 0)
    throw Exception("Appel de cette fonction interdite dans ce contexte");
  FNumeroGroupeAdministrationFixe = ANumero;
  AjouterGroupeInitial(ANumero);
}

uint32_t TXiGroupeUtilisateurs::NumeroGroupeAdministrateur() const {
  if (FOptionsContexte & KOptionGroupeAdministrationFixe) return FNumeroGroupeAdministrationFixe;
  const std::vector<uint32_t> L = GroupesDeGenreAutorisation(GA_Admin);
  return L.empty() ? 0 : L.front();
}

uint32_t TXiGroupeUtilisateurs::NumeroParNom(const std::string& ANom) const {
  TypeGroupeUtilisateurs L;
  L.Nom = ANom;
  return FIndexNom->NumeroDeCle(L);
}

uint32_t TXiGroupeUtilisateurs::NumeroParOrigineCreation(TypeOrigineCreationGroupeUtilisateur AOrigine) const {
  if (!EstOrigineAdministration(AOrigine)) return 0;
  TypeGroupeUtilisateurs L;
  L.OrigineCreation = AOrigine;
  return FIndexOrigine->NumeroDeCle(L);
}

std::vector<uint32_t> TXiGroupeUtilisateurs::GroupesDeGenreAutorisation(TypeGenreAutorisation AAutorisations) const {
  TypeGroupeUtilisateurs L;
  L.Autorisations = AAutorisations;
  return FIndexAutorisationsNom->NumerosDeCle(L, 1);
}

bool TXiGroupeUtilisateurs::EstGroupeAdministrateur(uint32_t ANumero) const {
  return ArticleExistant(ANumero).Autorisations == GA_Admin;
}

TEtatXi* TXiGroupeUtilisateurs::CreerEtat() const { return Creer<TEtatXiGroupeUtilisateurs>(); }

void TXiGroupeUtilisateurs::CopierEtat(TEtatXi& ADestination) const {
  TXiGroupeUtilisateurs_Base::CopierEtat(ADestination);
  static_cast<TEtatXiGroupeUtilisateurs&>(ADestination).FNumeroGroupeAdministrationFixe = FNumeroGroupeAdministrationFixe;
}

void TXiGroupeUtilisateurs::RestaurerEtat(const TEtatXi& ASource) {
  TXiGroupeUtilisateurs_Base::RestaurerEtat(ASource);
  FNumeroGroupeAdministrationFixe = static_cast<const TEtatXiGroupeUtilisateurs&>(ASource).FNumeroGroupeAdministrationFixe;
}

}  // namespace qv
