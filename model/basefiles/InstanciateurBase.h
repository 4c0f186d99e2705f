// The factory and customisation of one kind of base: creates the pair (tables, loaded base)
// on request, gives the loaded base the companions it asks for, binds its interlocutor to the
// program's public interlocutor and keeps track of the one base published through it.
#pragma once

#include <cstdint>

#include "core/base/ObjetInterfacable.h"
#include "model/basefiles/PatcheursZurUriz.h"
#include "model/basefiles/PersonnalisationZurUriz.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/AfficheurTrace.h"

namespace qv {

struct IInstanciateurBase : IInterface {
  QV_INTERFACE("{73ADF0FD-34A2-4045-99A2-4FBDDA07EA58}");
  // The caller owns both objects; either may already be set when the creation fails.
  virtual void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) = 0;
  virtual TZurUriz* ZurUrizPubliee() = 0;
  // Nil unpublishes; ALier also binds the interlocutors.
  virtual void PublierZurUriz(TZurUriz* AZurUriz, bool ALier) = 0;
  virtual void AugmenterIndentationTrace() = 0;
  virtual void DiminuerIndentationTrace() = 0;
};

class TCustomInstanciateurBase
    : public TAvecInterfaces<TObjetInterfacable, IInstanciateurBase, IPersonnalisationZurUriz> {
public:
  // AMemorisationJetonLogin goes to each base's serialisation context; AApplication to the
  // bases created; AAfficheurTrace may be nil.
  TCustomInstanciateurBase(TRef<IInterface> AMemorisationJetonLogin, TypeApplicationZurUriz AApplication,
                           TRef<IAfficheurTrace> AAfficheurTrace);

  // IInstanciateurBase
  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override = 0;
  TZurUriz* ZurUrizPubliee() override { return FZurUrizPubliee; }
  void PublierZurUriz(TZurUriz* AZurUriz, bool ALier) override;
  void AugmenterIndentationTrace() override;
  void DiminuerIndentationTrace() override;

  // IPersonnalisationZurUriz
  TRef<IContexteSerialisation> CreerContexteSerialisation(TZurUriz* AZurUriz) override;
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* AZurUriz) override = 0;
  void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz* AZurUriz) override;
  TRef<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs, TZurUriz* AZurUriz,
                                                IControleBase* AControle) override;
  TRef<IListePatcheursZurUriz> CreerListePatcheurs(TZurUriz* /*AZurUriz*/) override { return nullptr; }
  void ReactiverInterlocuteur(TZurUriz* AZurUriz) override;
  void ApresLectureBase(TZurUriz* AZurUriz) override;
  void DetacherZurUriz(TZurUriz* AZurUriz) override;
  void AvantFermeture(TZurUriz* /*AZurUriz*/) override {}
  TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() override { return nullptr; }
  std::unique_ptr<TObjetInterfacable, TLibererObjet> CreerControleurLecture(TBaseXi* /*ABaseXi*/) override { return nullptr; }
  bool NouvelIdentifiantSurEnregistrerSous() override { return true; }
  void AvantVider(TZurUriz* /*AZurUriz*/) override {}
  TRef<IVerificateurFlux> CreerVerificateurFlux() override { return nullptr; }
  void ApresVerrouillage(TZurUriz* AZurUriz) override;

  // The program's interlocutor through which published bases are reached.
  virtual IInterlocuteur* InterlocuteurPublic() = 0;

protected:
  const TypeApplicationZurUriz& Application() const { return FApplication; }

private:
  // The interlocutor offering the base's functions among those the public one reaches, when
  // it is another object than the base's own; nil otherwise.
  TRef<IInterlocuteur> InterlocuteurPublieDe(TZurUriz& AZurUriz);

  TZurUriz* FZurUrizPubliee = nullptr;  // not owned
  TypeApplicationZurUriz FApplication;
  TRef<IInterface> FMemorisationJetonLogin;
  TRef<IAfficheurTrace> FAfficheurTrace;
};

}  // namespace qv
