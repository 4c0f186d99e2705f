#include "app/server/InformationsMachineAEtats.h"

#include <cmath>

#include "core/base/BaseDeTemps.h"
#include "core/base/Exceptions.h"

namespace qv {

namespace {

class TInfosRetablissementConnexion : public TAvecInterfaces<TObjetInterfacable, IInfosRetablissementConnexion> {
public:
  TInfosRetablissementConnexion() : TAvecInterfaces(true), FDictionnaire(Creer<TDictionnaireObjetParClasse>(true)) {}
  TDictionnaireObjetParClasse& DictionnaireObjets() override { return *FDictionnaire; }

private:
  std::unique_ptr<TDictionnaireObjetParClasse, TLibererObjet> FDictionnaire;
};

// Minutes as milliseconds, rounded to the nearest with halves to even.
uint64_t MinutesEnMs(double AMinutes) { return static_cast<uint64_t>(std::nearbyint(AMinutes * 60000.0)); }

}  // namespace

TInformationsMachineAEtats::TInformationsMachineAEtats(bool AAvecAbonnes, THorloge AHorloge)
    : TAvecInterfaces(true), FHorloge(AHorloge ? std::move(AHorloge) : THorloge(&TickCountCourant)) {
  if (AAvecAbonnes) FAbonnes = std::make_unique<std::vector<TRef<IAbonneGestionRetablissementConnexion_>>>();
}

void TInformationsMachineAEtats::EntrerModeRetablissement(int32_t ANbMaxSecondes) {
  if (FInfos) return;
  FInfos = InterfaceDe<IInfosRetablissementConnexion>(Creer<TInfosRetablissementConnexion>());
  FDebut = FDerniereTentative = FHorloge();
  if (FAbonnes)
    for (const auto& A : std::vector(*FAbonnes)) A->SurEntreeModeRetablissementConnexion(FInfos, ANbMaxSecondes);
}

void TInformationsMachineAEtats::SortirModeRetablissement(TypeRaisonSortieModeRetablissementConnexion ARaison) {
  if (!FInfos) return;
  TRef<IInfosRetablissementConnexion> LInfos = FInfos;
  try {
    if (FAbonnes)
      for (const auto& A : std::vector(*FAbonnes)) A->SurSortieModeRetablissementConnexion(ARaison, LInfos);
  } catch (...) {
    FInfos->DictionnaireObjets().Vider();
    FInfos = nullptr;
    throw;
  }
  FInfos->DictionnaireObjets().Vider();
  FInfos = nullptr;
}

void TInformationsMachineAEtats::SetRetablissementDemande(bool A) {
  FRetablissementDemande = A;
  if (A) FDebut = FDerniereTentative = FHorloge();
}

void TInformationsMachineAEtats::NoterTentative() {
  if (RetablissementRequis()) FDerniereTentative = FHorloge();
}

bool TInformationsMachineAEtats::EstTempsDeTenter(double AIntervalleMinutes, double ADureeMaxMinutes, bool AProgressif) {
  if (!RetablissementRequis()) return false;
  const uint64_t LMaintenant = FHorloge();
  if (ADureeMaxMinutes > 0 && LMaintenant > FDebut + MinutesEnMs(ADureeMaxMinutes)) {
    SortirModeRetablissement(RSMRC_ReconnexionImpossible);
    return false;
  }
  if (FDerniereTentative == FDebut) return true;
  if (AProgressif) return LMaintenant > 2 * FDerniereTentative - FDebut;
  return AIntervalleMinutes > 0 && LMaintenant > FDerniereTentative + MinutesEnMs(AIntervalleMinutes);
}

TImplGestionBaseDemarrageServeur::TImplGestionBaseDemarrageServeur(TRef<IPersistanceParametresApplicatif> AParametres,
                                                                   TRef<IListeZurUrizs> AListe)
    : TAvecInterfaces(true), FParametres(std::move(AParametres)) {
  if (!AListe) throw Exception("Mauvais ordre d'initialisation");
  FAbonneur.reset(Creer<TAbonneurEvenementListeZurUriz>(AListe, -1,
                                                        [this](TZurUriz& B, TypeEvenementZurUriz E) { SurEvenementBase(B, E); }));
}

TImplGestionBaseDemarrageServeur::~TImplGestionBaseDemarrageServeur() = default;

void TImplGestionBaseDemarrageServeur::SetNomBase(const std::string& ANomBase) {
  if (ANomBase == FNomBase) return;
  FNomBase = ANomBase;
  Enregistrer();
}

void TImplGestionBaseDemarrageServeur::Lire() {
  for (const TElementXml& E : FParametres->GetNodeRoot().Elements()) {
    if (E.Nom() != "ParametresBaseDemarrage") continue;
    for (const TElementXml& N : E.Elements())
      if (N.Nom() == "NomBase") {
        FNomBase = N.Texte();
        return;
      }
    return;
  }
}

void TImplGestionBaseDemarrageServeur::Enregistrer() {
  TElementXml LNoeud = FParametres->AjouterNoeud("ParametresBaseDemarrage", 1, true);
  LNoeud.AjouterElement("NomBase").SetTexte(FNomBase);
  FParametres->EcrireFichier();
}

void TImplGestionBaseDemarrageServeur::SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement) {
  const std::string LNom = ABase.GetNomFichier();
  if (AEvenement == evt_NomBaseChange && ABase.EnEtat(KEtatEnregistrerSous) && !LNom.empty()) SetNomBase(LNom);
  if (AEvenement == evt_ChargementBaseChange && ABase.EstChargee()) SetNomBase(LNom);
}

}  // namespace qv
