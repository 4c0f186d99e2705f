// A planning base holding the product's parameter sets, for their tests: a stored form that
// records the commands a set sends, a recorder of what the base's publisher tells, and
// the bytes of a set's stored and rollback forms.
#pragma once

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/parametres/ParametresCompetences.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresIndispoParDefaut.h"
#include "base/parametres/ParametresLibelleSequence.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresProprietes.h"
#include "base/parametres/ParametresSite.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/parametres/ParametresTemps.h"
#include "core/base/Flux.h"
#include "core/crypto/OutilExterne_test.h"
#include "model/records/BaseXi.h"
#include "model/records/TransactionBaseMemoire.h"

namespace qv::essai_parametres {

// "ACFAActive:Booleen=1": the name, the class and the value of a named parameter.
inline std::string DecrireParametre(ICustomParametre* AParametre) {
  const std::string N = AParametre->GetNom() + ":";
  if (TRef<IParametreBooleen> P = Interroger<IParametreBooleen>(AParametre)) return N + "Booleen=" + (P->GetValeur() ? "1" : "0");
  if (TRef<IParametreInteger> P = Interroger<IParametreInteger>(AParametre)) return N + "Integer=" + std::to_string(P->GetValeur());
  if (TRef<IParametreCardinal> P = Interroger<IParametreCardinal>(AParametre)) return N + "Cardinal=" + std::to_string(P->GetValeur());
  if (TRef<IParametreString> P = Interroger<IParametreString>(AParametre)) return N + "String=" + P->GetValeur();
  if (TRef<IParametreDouble> P = Interroger<IParametreDouble>(AParametre)) return N + "Double=" + std::to_string(P->GetValeur());
  if (TRef<IParametreDateTime> P = Interroger<IParametreDateTime>(AParametre)) return N + "DateTime=" + std::to_string(P->GetValeur());
  if (TRef<IParametreInt64> P = Interroger<IParametreInt64>(AParametre)) return N + "Int64=" + std::to_string(P->GetValeur());
  if (TRef<IParametreIntegerDynArray> P = Interroger<IParametreIntegerDynArray>(AParametre)) {
    std::string L;
    for (int32_t V : P->GetValeur()) L += (L.empty() ? "" : ",") + std::to_string(V);
    return N + "IntegerDynArray=" + L;
  }
  return N + "?";
}

class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresBase> {
public:
  TPersistanceEssai() : TAvecInterfaces(false) {}
  struct TypeCommande {
    int32_t Index;
    std::vector<TRef<ICustomParametre>> Parametres;
  };
  bool FAutorisee = false;
  std::string FNomFichierBase;
  std::vector<TypeCommande> FCommandes;

  void Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool) override {
    FCommandes.push_back({AOperation, {AParametres.begin(), AParametres.end()}});
  }
  bool ModificationAutorisee() override { return FAutorisee; }
  int32_t ValeurBase() override { return 0; }
  std::string NomFichierBase() override { return FNomFichierBase; }
  bool BaseChargee() override { return true; }
  std::vector<std::string> Decrire(size_t ACommande) const {
    std::vector<std::string> L;
    for (const TRef<ICustomParametre>& P : FCommandes.at(ACommande).Parametres) L.push_back(DecrireParametre(P.Get()));
    return L;
  }
  TDictionnaireParametres Dictionnaire(size_t ACommande) const {
    TDictionnaireParametres L;
    for (const TRef<ICustomParametre>& P : FCommandes.at(ACommande).Parametres) L.Add(P->GetNom(), P);
    return L;
  }
};

// The product's parameter sets of this library, each given the sets it reads, in the order
// the planning base creates them.
class TBaseParametresEssai : public TBaseXi {
  QV_CLASSE(TBaseParametresEssai, TBaseXi)
  TBaseParametresEssai() : TBaseXi(0) {}
  TParametresConfiguration* FConfiguration = nullptr;
  TParametresTemps* FTemps = nullptr;
  TParametresLibelleHeure* FLibelleHeure = nullptr;
  TParametresLibelleSequence* FLibelleSequence = nullptr;
  TParametresDemiPension* FDemiPension = nullptr;
  TParametresSite* FSite = nullptr;
  TParametresNotation* FNotation = nullptr;
  TParametresProprietes* FProprietes = nullptr;
  TParametresCompetences* FCompetences = nullptr;
  TParametresModificationTraduction* FModificationTraduction = nullptr;
  TParametresStatutProfesseur* FStatutProfesseur = nullptr;
  TParametresIndispoParDefaut* FIndispoParDefaut = nullptr;

  void CreerParametres() override {
    EnregistrerParametres(FConfiguration = Creer<TParametresConfiguration>());
    EnregistrerParametres(FCompetences = Creer<TParametresCompetences>(FConfiguration));
    EnregistrerParametres(FIndispoParDefaut = Creer<TParametresIndispoParDefaut>());
    EnregistrerParametres(FModificationTraduction = Creer<TParametresModificationTraduction>());
    EnregistrerParametres(FNotation = Creer<TParametresNotation>());
    EnregistrerParametres(FProprietes = Creer<TParametresProprietes>());
    EnregistrerParametres(FStatutProfesseur = Creer<TParametresStatutProfesseur>());
    EnregistrerParametres(FTemps = Creer<TParametresTemps>(FConfiguration));
    EnregistrerParametres(FLibelleHeure = Creer<TParametresLibelleHeure>(FTemps));
    EnregistrerParametres(FDemiPension = Creer<TParametresDemiPension>(FLibelleHeure, FTemps));
    EnregistrerParametres(FLibelleSequence = Creer<TParametresLibelleSequence>(FTemps));
    EnregistrerParametres(FSite = Creer<TParametresSite>(FTemps));
  }
  void CreerTables() override {}
};

// A base with its transaction object, whose sets take part in its transactions.
inline std::unique_ptr<TBaseParametresEssai, TLibererObjet> CreerBaseParametres() {
  std::unique_ptr<TBaseParametresEssai, TLibererObjet> L(Creer<TBaseParametresEssai>());
  TSetupBaseXi::AffecterTransactionBase(*L, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(L.get())));
  for (int32_t I = 0; I < L->NombreParametres(); ++I) L->Parametres(I)->SetBaseTrans(L->TransactionBase().Get());
  return L;
}

// What the publisher tells under "PARAMBASE", as "Classe/Operation/Cle".
struct TEcouteParametres {
  std::vector<std::string> FRecu;
  void SurParametre(TPublisher&, TypeCheminEvenement AChemin, void*) {
    std::string L;
    for (const std::string& S : AChemin) L += (L.empty() ? "" : "/") + S;
    FRecu.push_back(L);
  }
  void Ecouter(TPublisherParametresBase& APublisher) {
    APublisher.Abonner(TypeCallbackNotification::De<&TEcouteParametres::SurParametre>(this), {"PARAMBASE"});
  }
};

// The bytes of the stored form (or of the rollback form).
inline std::vector<uint8_t> Octets(TParametresBase& AParametres, bool ARollback = false) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  ARollback ? AParametres.SerialiserRollback(*F) : AParametres.Serialiser(*F);
  return LFlux.Octets();
}

// Reads the bytes into the set (stored form, or rollback form).
inline void Lire(TParametresBase& AParametres, const std::vector<uint8_t>& AOctets, bool ARollback = false) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  ARollback ? AParametres.DeserialiserRollback(*F) : AParametres.DeserialiserPersistance(*F);
}

// Python's struct reads a set's stored bytes in the order of the set's table (the format
// letters of DecodageParametres_test.py); one line per value.
inline std::vector<std::string> DecoderAvecPython(TParametresBase& AParametres, const std::string& AFormat) {
  const std::vector<uint8_t> L = Octets(AParametres);
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/base/parametres/DecodageParametres_test.py";
  std::istringstream LSortie(
      test::EnTexte(test::ExecuterOutil("python3 " + LScript + " '" + AFormat + "'", TypeOctets(L.begin(), L.end()))));
  std::vector<std::string> LLignes;
  for (std::string S; std::getline(LSortie, S);) LLignes.push_back(S);
  return LLignes;
}

}  // namespace qv::essai_parametres
