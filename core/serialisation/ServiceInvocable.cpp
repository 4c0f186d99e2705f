#include "core/serialisation/ServiceInvocable.h"

#include <unordered_map>

#include "core/serialisation/BinaryFormatter.h"

namespace qv {

void LeverProxyNonRecense(const TGUID& AGuid) {
  const std::string LTexte = AGuid.EnChaine();
  throw EProxyNonRecense_GraveNePasIgnorer(Formater("Service non recensé %s", {LTexte}));
}

namespace {
// Filled before main by the declarations, read afterwards: no lock.
std::unordered_map<TGUID, const TFormesCompileesServiceInvocable*, HachageGuid>& FormesParGuid() {
  static std::unordered_map<TGUID, const TFormesCompileesServiceInvocable*, HachageGuid> L;
  return L;
}
}  // namespace

void RecenserServiceInvocable(const TGUID& AGuid, const TFormesCompileesServiceInvocable& AFormes) {
  FormesParGuid().try_emplace(AGuid, &AFormes);
}

const TFormesCompileesServiceInvocable* FormesCompileesServiceInvocable(const TGUID& AGuid) {
  const auto& L = FormesParGuid();
  const auto It = L.find(AGuid);
  return It == L.end() ? nullptr : It->second;
}

const TFormesCompileesServiceInvocable& FormesCompileesObligatoires(const TGUID& AGuid) {
  const TFormesCompileesServiceInvocable* L = FormesCompileesServiceInvocable(AGuid);
  if (!L) LeverProxyNonRecense(AGuid);
  return *L;
}

TRef<IInfoServiceInvocable> TInfoServiceInvocableAuto::Creer(const TGUID& AGuid, const char* ANom,
                                                             const std::vector<TDescriptionMethode>& AMethodes) {
  auto* L = ::qv::Creer<TInfoServiceInvocableAuto>();
  TRef<IInfoServiceInvocable> LRef(L);
  L->GuidService = AGuid;
  L->NomService = ANom;
  L->SetNombreMethodes(static_cast<int32_t>(AMethodes.size()) + 3);
  const char* const KBase[] = {"QueryInterface", "_AddRef", "_Release"};
  for (int32_t I = 0; I < 3; ++I) L->GetMethode(I).Nom = KBase[I];
  for (size_t I = 0; I < AMethodes.size(); ++I) {
    const TDescriptionMethode& D = AMethodes[I];
    TInfoMethodeServiceInvocable& M = L->GetMethode(static_cast<int32_t>(I) + 3);
    M.Nom = D.Nom;
    M.AvecValeurRetour = D.AvecValeurRetour;
    M.Parametres.CreerInfoParametres(static_cast<int32_t>(D.Parametres.size()));
    for (size_t K = 0; K < D.Parametres.size(); ++K) {
      TInfoParametreServiceInvocable& P = M.Parametres[K];
      P.Nom = D.Parametres[K].Nom;
      P.ModesAPriori = D.Parametres[K].ModesAPriori;
      P.DefinirSerialisateur(D.Parametres[K].Serialisateur());
    }
    M.CalculerDisposition();
  }
  return LRef;
}

namespace {

// The containers of one call, one per parameter, freed in reverse order.
class TConteneursAppel {
public:
  TConteneursAppel(TInfoMethodeServiceInvocable& AMethode, bool AFinaliser) : FMethode(AMethode), FFinaliser(AFinaliser) {
    for (int32_t I = 0; I < AMethode.GetNombreParametres(); ++I) FConteneurs.push_back(AMethode.GetParametre(I).CreerConteneur());
    for (const auto& C : AMethode.InfoCouplages) C.CouplerConteneurs(FConteneurs);
  }
  ~TConteneursAppel() {
    for (size_t I = FConteneurs.size(); I-- > 0;) FMethode.GetParametre(static_cast<int32_t>(I)).LibererConteneur(FConteneurs[I], FFinaliser);
  }
  TConteneurParametre& operator[](int32_t AIndice) { return *FConteneurs[static_cast<size_t>(AIndice)]; }

private:
  TInfoMethodeServiceInvocable& FMethode;
  bool FFinaliser;
  std::vector<TConteneurParametre*> FConteneurs;
};

std::unique_ptr<TBinaryFormatter, TLibererObjet> Formateur(TFlux* AFlux, TRef<IContexteSerialisation> AContexte) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), AFlux, false));
  F->SetContexte(std::move(AContexte));
  return F;
}

std::string_view Vue(const TypeOctets& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

}  // namespace

void AppelerDepuisFrame(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, void* AFrame, const TCanalAppels& ACanal,
                        TypeClasseFormatSerialisation AFormat, TRef<IContexteSerialisation> AContexte) {
  TInfoMethodeServiceInvocable& M = AInfo.GetMethode(AIndiceMethode);
  TConteneursAppel LConteneurs(M, false);
  const int32_t N = M.GetNombreParametres();
  for (int32_t I = 0; I < N; ++I) {
    TInfoParametreServiceInvocable& P = M.GetParametre(I);
    if (P.Modes.Contient(mpEntrant)) P.CopierValeur(P.GetAdresseValeur(AFrame), LConteneurs[I].AdresseValeur(), false);
  }
  TFluxMemoire LRequete;
  {
    auto F = Formateur(&LRequete, AContexte);
    for (int32_t I = 0; I < N; ++I) {
      TInfoParametreServiceInvocable& P = M.GetParametre(I);
      if (P.Modes.Contient(mpEntrant)) P.EcrireValeur(LConteneurs[I], *F, AFormat, false);
    }
  }
  const uint32_t LOptions = AInfo.GetAutorisationsSpeciales() | M.AutorisationsSpeciales;
  const TypeOctets LOctetsReponse = ACanal(AIndiceMethode, LOptions, LRequete.Octets());
  TFluxMemoire LReponse(Vue(LOctetsReponse));
  auto F = Formateur(&LReponse, AContexte);
  for (int32_t I = N; I-- > 0;) {
    TInfoParametreServiceInvocable& P = M.GetParametre(I);
    if (!P.Modes.Contient(mpSortant)) continue;
    P.LireValeur(LConteneurs[I], *F, AFormat, P.EstEntreeSortieParValeur());
    P.CopierValeur(LConteneurs[I].AdresseValeur(), P.GetAdresseValeur(AFrame), false);
  }
}

TypeOctets ServirDepuisOctets(IInfoServiceInvocable& AInfo, int32_t AIndiceMethode, const TypeOctets& ARequete,
                              const std::function<uint64_t(void* AFrame)>& AInvoquer, TypeClasseFormatSerialisation AFormat,
                              TRef<IContexteSerialisation> AContexte) {
  TInfoMethodeServiceInvocable& M = AInfo.GetMethode(AIndiceMethode);
  std::vector<uint8_t> LFrame(static_cast<size_t>(M.TaillePile + 24), 0);
  TConteneursAppel LConteneurs(M, true);
  const int32_t N = M.GetNombreParametres();
  TFluxMemoire LFlux(Vue(ARequete));
  auto F = Formateur(&LFlux, AContexte);
  for (int32_t I = 0; I < N; ++I) {
    TInfoParametreServiceInvocable& P = M.GetParametre(I);
    TConteneurParametre& C = LConteneurs[I];
    if (P.Modes.Contient(mpEntrant)) P.LireValeur(C, *F, AFormat, false);
    if (P.Modes.Contient(mpParReference))
      P.SetAdresseValeur(LFrame.data(), C.AdresseValeur());
    else
      std::memcpy(LFrame.data() + P.Offset, C.AdresseValeur(), static_cast<size_t>(P.GetTaille()));
  }
  const uint64_t LRegistre = AInvoquer(LFrame.data());
  if (M.ResultatParRegistre())
    std::memcpy(LConteneurs[0].AdresseValeur(), &LRegistre, static_cast<size_t>(M.GetParametre(0).GetTaille()));
  TFluxMemoire LReponse;
  auto R = Formateur(&LReponse, AContexte);
  for (int32_t I = N; I-- > 0;) {
    TInfoParametreServiceInvocable& P = M.GetParametre(I);
    if (P.Modes.Contient(mpSortant)) P.EcrireValeur(LConteneurs[I], *R, AFormat, P.EstEntreeSortieParValeur());
  }
  return LReponse.Octets();
}

}  // namespace qv
