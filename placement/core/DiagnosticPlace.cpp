#include "placement/core/DiagnosticPlace.h"

#include <boost/describe/enum_to_string.hpp>

namespace qv {

TypeElementDiagnostic TypeElementDiagnostic::CreatePourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                                                 const TypeDomaine& ADomaine) {
  TypeElementDiagnostic E;
  E.Ressource = ARessource;
  E.Symptome = ASymptome;
  E.Domaine = ADomaine;
  return E;
}

TypeElementDiagnostic TypeElementDiagnostic::CreatePourRessourceAvecSeuils(TypeSymptome ASymptome,
                                                                           TRessourceEvaluee* ARessource,
                                                                           const TypeDomaine& ADomaine,
                                                                           const TypeIntegerParCycle& ASeuils) {
  TypeElementDiagnostic E = CreatePourRessource(ASymptome, ARessource, ADomaine);
  E.InfoSeuils.assign(KNbInfosSeuils, 0);
  for (int C = KPremierCycle; C <= KDernierCycle; ++C) E.InfoSeuils[static_cast<size_t>(C)] = ASeuils[C - 1];
  return E;
}

std::vector<TInfoGenant*> TypeElementDiagnostic::GetGenants() const {
  std::vector<TInfoGenant*> R;
  R.reserve(static_cast<size_t>(NombreGenants > 0 ? NombreGenants : 0));
  for (TInfoGenant* G = InfoGenants; G && static_cast<int32_t>(R.size()) < NombreGenants; G = G->InfoSuivante) R.push_back(G);
  return R;
}

TDiagnosticPlace::TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial, bool AAvecInfosDepassement)
    : FAllocateurGenants(std::make_unique<TAllocateurRawObjects<TInfoGenant>>(KTailleBlocGenants, false)),
      FDomaineInitial(ADomaineDiagInitial),
      FDomaineDiag(ADomaineDiagInitial),
      FAvecInfosDepassement(AAvecInfosDepassement) {}

void TDiagnosticPlace::Recibler(const TypeDomaine& ADomaineDiagInitial, bool AAvecInfosDepassement) {
  FDomaineInitial = ADomaineDiagInitial;
  FAllocateurGenants = std::make_unique<TAllocateurRawObjects<TInfoGenant>>(KTailleBlocGenants, false);
  Clear();
  FNbElements = 0;
  FAvecInfosDepassement = AAvecInfosDepassement;
}

void TDiagnosticPlace::Clear() {
  FDomaineDiag = FDomaineInitial;
  FSymptomes = {};
  // Elements keep their storage from place to place; their blocking cousins all go.
  for (int32_t I = 0; I < FNbElements; ++I) FElements[static_cast<size_t>(I)] = {};
  FNbElements = 0;
  if (FAllocateurGenants) FAllocateurGenants->Clear();
}

bool TDiagnosticPlace::Complet(const TRessourceEvaluee*) const { return FDomaineDiag.EstVide(); }

bool TDiagnosticPlace::PlacePossible() const { return (FSymptomes - KSymptomesPlacePossible).EstVide(); }

int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic& AEltDiag) {
  if (AEltDiag.Domaine.EstDisjoint(FDomaineDiag)) return -1;
  if (static_cast<size_t>(FNbElements) == FElements.size()) FElements.resize(FElements.size() + KPasElements);
  TypeElementDiagnostic& E = FElements[static_cast<size_t>(FNbElements)];
  E = AEltDiag;
  E.InfoGenants = nullptr;
  FSymptomes.Inclure(AEltDiag.Symptome);
  return FNbElements++;
}

void TDiagnosticPlace::AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                                     int32_t AContribution, TRessourceCousine* ARessourceCousine) {
  if (ARefDiag < 0 || ARefDiag >= FNbElements || !FAllocateurGenants || ADomaine.EstVide()) return;
  TypeElementDiagnostic& E = FElements[static_cast<size_t>(ARefDiag)];
  TInfoGenant* G = FAllocateurGenants->AllouerObjet();
  *G = {ANumeroGenant, AContribution, ADomaine, ARessourceCousine, E.InfoGenants};
  E.InfoGenants = G;
  ++E.NombreGenants;
}

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage,
                                                     const TypeDomaine& ADomaine, int32_t AContribution) {
  TypeElementDiagnostic E = TypeElementDiagnostic::CreatePourRessource(ASymptome, ACousinage.FRessourceEvaluee, ADomaine);
  E.RessourceCousine = ACousinage.FRessourceCousine;
  const int32_t R = Ajouter(E);
  if (R >= 0) AjouterGenant(R, ACousinage.FNumeroCousin, ADomaine, AContribution, ACousinage.FRessourceCousine);
  return R;
}

void TDiagnosticPlace::SetSymptomeHorsGrille(const TypeDomaine& ADomaineEvalue) {
  const TypeDomaine D = ADomaineEvalue * FDomaineDiag;
  if (!D.EstVide()) Ajouter(TypeElementDiagnostic::CreatePourCours(_DHorsGrille, D));
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(const TypeDomaine& ADomaine) const {
  TypeSymptomes R;
  for (int32_t I = 0; I < FNbElements; ++I)
    if (!FElements[static_cast<size_t>(I)].Domaine.EstDisjoint(ADomaine)) R.Inclure(FElements[static_cast<size_t>(I)].Symptome);
  return R;
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(TypeNumeroCycle ASemaine) const {
  TypeDomaine D;
  D.AjouterCycle(ASemaine);
  return TousSymptomes(D);
}

TypeDomaine TDiagnosticPlace::DomaineDesSymptomes(const TypeSymptomes& ASymptomes) const {
  TypeDomaine R;
  for (int32_t I = 0; I < FNbElements; ++I)
    if (ASymptomes.Contient(FElements[static_cast<size_t>(I)].Symptome)) R.AjouterDomaine(FElements[static_cast<size_t>(I)].Domaine);
  return R;
}

const std::vector<TypeElementDiagnostic>& TDiagnosticPlace::TousElementsPourParcours() {
  FElements.resize(static_cast<size_t>(FNbElements));
  return FElements;
}

void TDiagnosticPlace::DumpTo(std::vector<std::string>& ACible) const {
  std::string L = "[";
  for (int S = _DAucune; S <= _DBloqueParCoursApres; ++S) {
    if (!FSymptomes.Contient(static_cast<TypeSymptome>(S))) continue;
    if (L.size() > 1) L += ", ";
    L += boost::describe::enum_to_string(static_cast<TypeSymptome>(S), "");
  }
  ACible.push_back(L + "]");
}

void TDomaineParSymptomeEtRessource::AddEltDiag(const TypeElementDiagnostic& AElt) {
  const TypeCouple LCle{AElt.Ressource, AElt.Symptome};
  TypeDomaine D = FDict.GetValueOrDefault(LCle);
  D.AjouterDomaine(AElt.Domaine);
  FDict.AddOrSetValue(LCle, D);
}

}  // namespace qv
